/*
 * Turns exceptions and texts into a `Failure`, shows it to the observer or else prints it, and
 * then passes it to the hook.
 */
#include "platform/core/Failure.h"

#include <cstdio>
#include <utility>

namespace {

FailureHandler hook;
FailureHandler observer;
bool isInHook = false;

void Report(const Failure& failure) {
    if (observer) {
        observer(failure);
    } else {
        std::fprintf(stderr, "Failure: %s\n%s\n", failure.text.c_str(), failure.trace.c_str());
    }
    if (!hook || std::exchange(isInHook, true)) return;
    // Calls a copy, since the hook may replace itself. If it throws, `Guarded` reports that
    // through `Report` again, where `isInHook` stops a second call; the flag is then cleared
    // either way.
    Guarded("the failure hook", [&, current = hook] { current(failure); });
    isInHook = false;
}

}  // namespace

void SetFailureHook(FailureHandler handler) {
    hook = std::move(handler);
}

void SetFailureObserver(FailureHandler handler) {
    observer = std::move(handler);
}

void ReportFailure(std::string text, std::string trace) {
    Report({std::move(text), std::move(trace)});
}

void ReportFailure(const std::exception_ptr& error, std::string trace) {
    try {
        // Rethrown to learn its type. `NullReference` must be caught before `std::exception`, its
        // base, or the flag would be lost.
        std::rethrow_exception(error);
    } catch (const NullReference& missing) {
        Report({std::string("Null reference: ") + missing.what(), std::move(trace), true});
    } catch (const std::exception& other) {
        Report({other.what(), std::move(trace)});
    } catch (...) {
        Report({"An unknown exception", std::move(trace)});
    }
}
