#include "app/rewards/roulette/RouletteSpin.h"

#include <algorithm>
#include <cmath>

void RouletteSpin::Start() {
    phase_ = Phase::Turning;
    angle_ = 0;
    speed_ = INITIAL_SPEED;
    sinceStop_ = 0;
    target_.reset();
}

void RouletteSpin::Stop() {
    if (phase_ == Phase::Turning) phase_ = Phase::Slowing;
}

void RouletteSpin::Halt() {
    phase_ = Phase::Resting;
    speed_ = 0;
}

float RouletteSpin::Angle() const {
    const double angle = std::fmod(angle_, 360.0);
    return static_cast<float>(angle < 0 ? angle + 360 : angle);
}

float RouletteSpin::Ahead() const {
    const double ahead = std::fmod(*target_ - angle_, 360.0);
    return static_cast<float>(ahead < 0 ? ahead + 360 : ahead);
}

void RouletteSpin::Step(float seconds) {
    if (!IsTurning()) return;
    if (phase_ != Phase::Turning) sinceStop_ += seconds;
    // Whatever the frames did, the board is on its prize in time.
    if (phase_ != Phase::Turning && sinceStop_ >= MOST_SECONDS && target_) {
        angle_ += Ahead();
        return Halt();
    }
    switch (phase_) {
        case Phase::Turning: angle_ += speed_ * seconds; break;
        case Phase::Slowing:
            speed_ = std::max(SLOW_SPEED, speed_ - SLOWING * seconds);
            angle_ += speed_ * seconds;
            if (speed_ <= SLOW_SPEED) phase_ = Phase::Slow;
            break;
        case Phase::Slow:
            if (target_ && Ahead() >= APPROACH_FROM && Ahead() <= APPROACH_TO) {
                phase_ = Phase::Approach;
                approachFrom_ = angle_;
                approachDistance_ = Ahead();
                approachSeconds_ = 2 * approachDistance_ / SLOW_SPEED;
                approachTime_ = 0;
                return Step(seconds);
            }
            angle_ += speed_ * seconds;
            break;
        case Phase::Approach: {
            approachTime_ += seconds;
            if (approachTime_ >= approachSeconds_) {
                angle_ = approachFrom_ + approachDistance_;
                return Halt();
            }
            // An even slow-down over the distance left: from the slow speed to nothing.
            const float slowing = SLOW_SPEED / approachSeconds_;
            speed_ = SLOW_SPEED - slowing * approachTime_;
            angle_ = approachFrom_ + SLOW_SPEED * approachTime_ - slowing * approachTime_ * approachTime_ / 2;
            break;
        }
        default: break;
    }
}
