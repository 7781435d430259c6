#include "app/rewards/roulette/RouletteSpin.h"

#include <algorithm>
#include <cmath>

void RouletteSpin::Start() {
    *this = RouletteSpin();
    isStarted_ = true;
}

void RouletteSpin::Stop() {
    if (isStarted_) isStopped_ = true;
}

void RouletteSpin::Halt() {
    isStarted_ = false;
    isStopped_ = true;
    speed_ = 0;
    popupWait_ = 0;
}

float RouletteSpin::Angle() const {
    const double angle = std::fmod(angle_, 360.0);
    return static_cast<float>(angle < 0 ? angle + 360 : angle);
}

int RouletteSpin::Rest() const {
    // The angle as the board shows it, to the nearest degree, halves to the even one.
    const int shown = static_cast<int>(std::nearbyint(Angle()));
    const int rest = static_cast<int>(360.0f * *stopPosition_ / STOPS_PER_TURN + 360 - shown) % 360;
    return rest < 0 ? rest + 360 : rest;
}

std::optional<float> RouletteSpin::SlowDown(float speed, float t, std::optional<int> rest) {
    const float steps = t / STEP_SECONDS;
    // Only the last slow-down may bring the board to rest, and only on the prize. The speed has a floor: a long frame
    // would otherwise take it to nothing or below, and the board would stop short of the prize won, under another one.
    const auto slowTo = [](float slowed) { return std::max(SLOWEST_SPEED, slowed); };
    if (speed > MIDDLE_SPEED) return std::max(MIDDLE_SPEED, speed - 3 * steps);
    if (speed > 24 && speed != MIDDLE_SPEED) return slowTo(speed - 1.5f * steps);
    if (speed == MIDDLE_SPEED) {
        // The prize must be known before the board leaves its steady turn.
        if (rest && *rest >= 60 && *rest <= 64) return slowTo(MIDDLE_SPEED - 2.5f * steps);
        return std::nullopt;
    }
    const float slowed = speed > 10 ? slowTo(speed - 1.3f * steps) : speed;
    return rest == 0 ? 0 : slowed;
}

void RouletteSpin::Step(float seconds) {
    if (!isStarted_) return;
    angle_ += seconds * speed_;
    if (!isStopped_ || popupWait_ <= 0) return;

    if (speed_ <= 0) {
        popupWait_ -= seconds;
        speed_ = 0;
        return;
    }
    const float t = compareTime_ + seconds;
    if (const auto slowed = SlowDown(speed_, t, stopPosition_ ? std::optional(Rest()) : std::nullopt)) {
        speed_ = *slowed;
        compareTime_ = std::fmod(t, STEP_SECONDS);
    }
}
