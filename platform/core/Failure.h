// What happens to an exception that nobody catches: it ends one hook, handler or task, and is reported here.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

/// Something that the code counted on is not there: the target of a `Ref`, a child, a component.
struct NullReference : std::logic_error {
    using std::logic_error::logic_error;
};

/// A layout, sprite, clip or other built-in resource is missing or broken. The text names it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Failure {
    std::string text;
    /// What was running, innermost first, a line each.
    std::string trace;
    bool isNullReference = false;
};

using FailureHandler = std::function<void(const Failure&)>;

/// The app's reaction to failures. A failure inside the hook is printed, and not passed to it again.
void SetFailureHook(FailureHandler hook);
/// Sees every failure before the hook does, and takes the place of the line on stderr. For tests and tools.
void SetFailureObserver(FailureHandler observer);

void ReportFailure(std::string text, std::string trace = {});
void ReportFailure(const std::exception_ptr& error, std::string trace);

/// Runs `action`. What it throws is reported with `place` as its trace, and goes no further.
template <class Callable>
void Guarded(const char* place, Callable&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportFailure(std::current_exception(), place);
    }
}
