// The timing that the stage's motions share.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Clock.h"

namespace ScriptEngine {

inline constexpr float DELTA_TIME_LIMIT = 0.1f;

// A slow frame holds a motion back rather than making it jump.
inline float DeltaTime() {
    return std::min(Clock::DeltaTime(), DELTA_TIME_LIMIT);
}

// A shake, between -1 and 1: four swings that die out as `progress` goes from 0 to 1.
inline float Swing(float progress) {
    return (1 - progress * progress) * std::sin(8 * std::numbers::pi_v<float> * progress);
}

}  // namespace ScriptEngine
