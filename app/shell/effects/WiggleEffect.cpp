/*
 * Places the node each frame at its start position plus an offset computed from the elapsed time,
 * so no error builds up.
 */
#include "app/shell/effects/WiggleEffect.h"

#include <numbers>

#include "platform/core/Random.h"

REGISTER_COMPONENT(WiggleEffect);

void WiggleEffect::Describe(Binder<WiggleEffect>& bind) {
    bind.Field("freq", &WiggleEffect::Freq);
    bind.Field("freqYRatio", &WiggleEffect::FreqYRatio);
    bind.Field("amp", &WiggleEffect::Amp);
    bind.Field("isRandom", &WiggleEffect::IsRandom);
}

void WiggleEffect::OnStart() {
    position_ = GetNode().position;
    // A Freq of 2 then gives about 1.4 to 1.8 swings a second.
    if (IsRandom) timeFactor_ = Random::Float(0.7f, 0.9f);
}

void WiggleEffect::OnUpdate() {
    timer_ += Clock::DeltaTime();
    GetNode().position = position_ + Vec2(Wiggle(Freq), Wiggle(Freq * FreqYRatio));
}

// The second sine ignores frequency and Amp: it swings once a second by up to 0.5. With Amp 4 the
// offset stays within 4.5 either way, and with Amp 0 the node still moves.
float WiggleEffect::Wiggle(float frequency) const {
    const double angle = 2 * std::numbers::pi * timer_;
    return std::sin(angle * frequency * timeFactor_) * Amp + std::sin(angle) / 2;
}
