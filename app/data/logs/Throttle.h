// Keeps a kind of log from being sent too often.
#pragma once

#include <optional>

#include "platform/core/Clock.h"

class Throttle {
public:
    // True the first time, and when more than `interval` seconds of real time have gone since the last true.
    bool Pass(float interval) {
        double now = Clock::RealTime();
        if (lastTime_ && now - *lastTime_ <= interval) return false;
        lastTime_ = now;
        return true;
    }

private:
    std::optional<double> lastTime_;
};
