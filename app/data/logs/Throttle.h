// Keeps a kind of log from being sent too often.
#pragma once

#include "platform/core/Clock.h"

/// True the first time (while `lastTime` is 0), and when more than `interval` seconds of real time have gone since
/// `lastTime`, which it then sets; a call that is dropped leaves it.
inline bool PassThrottle(float& lastTime, float interval) {
    const auto now = static_cast<float>(Clock::RealTime());
    if (lastTime != 0 && now - lastTime <= interval) return false;
    lastTime = now;
    return true;
}
