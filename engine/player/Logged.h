// A failure inside the engine ends only the step that it happens in: it goes to the engine's log, and play goes on.
#pragma once

#include <exception>

#include "engine/Log.h"
#include "platform/core/Trace.h"

namespace ScriptEngine {

// Runs `action`. When it throws, logs its message behind `prefix`, with what was running then, and answers false.
template <class Action>
bool Logged(std::string_view prefix, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Singleton().Error(std::string(prefix) + error.what() + "@ " + CurrentTrace());
        return false;
    }
}

}  // namespace ScriptEngine
