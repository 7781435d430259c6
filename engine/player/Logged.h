// A failure inside the engine ends only the step that it happens in: it goes to the engine's log, and play goes on.
#pragma once

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "platform/core/Trace.h"

namespace ScriptEngine {

// Runs `action`. When it throws, logs its message behind `prefix`, then `at` and what was running then, and answers
// false.
template <class Action>
bool Logged(std::string_view prefix, std::string_view at, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Singleton().Error(std::string(prefix) + error.what() + std::string(at) + CurrentTrace());
        return false;
    }
}

// The same, with "@ " between the message and the trace.
template <class Action>
bool Logged(std::string_view prefix, Action&& action) {
    return Logged(prefix, "@ ", std::forward<Action>(action));
}

}  // namespace ScriptEngine
