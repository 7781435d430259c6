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

void RouletteSpin::Step(float seconds) {
    if (!isStarted_) return;
    angle_ += seconds * speed_;
    if (!isStopped_ || popupWait_ <= 0) return;

    const float t = compareTime_ + seconds;
    const float steps = t / STEP_SECONDS;
    const float carried = std::fmod(t, STEP_SECONDS);
    // Only the last slow-down may bring the board to rest, and only on the prize.
    const auto slowTo = [&](float speed) { speed_ = std::max(SLOWEST_SPEED, speed); };
    if (speed_ > MIDDLE_SPEED) {
        speed_ = std::max(MIDDLE_SPEED, speed_ - 3 * steps);
        compareTime_ = carried;
    } else if (speed_ > 24 && speed_ != MIDDLE_SPEED) {
        slowTo(speed_ - 1.5f * steps);
        compareTime_ = carried;
    } else if (speed_ == MIDDLE_SPEED) {
        // The prize must be known before the board leaves its steady turn.
        if (stopPosition_ && Rest() >= 60 && Rest() <= 64) {
            slowTo(MIDDLE_SPEED - 2.5f * steps);
            compareTime_ = carried;
        }
    } else if (speed_ > 0) {
        if (speed_ > 10) slowTo(speed_ - 1.3f * steps);
        compareTime_ = carried;
        if (Rest() == 0) speed_ = 0;
    } else {
        popupWait_ -= seconds;
        speed_ = 0;
    }
}
