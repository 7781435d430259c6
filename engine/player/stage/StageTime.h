// The frame time that the stage's motions go by.
#pragma once

#include <algorithm>

#include "platform/core/Clock.h"

namespace ScriptEngine {

inline constexpr float DELTA_TIME_LIMIT = 0.1f;

// A slow frame holds a motion back rather than making it jump.
inline float DeltaTime() {
    return std::min(Clock::DeltaTime(), DELTA_TIME_LIMIT);
}

}  // namespace ScriptEngine
