/*
 * Pulses a counter: its parent grows to 1.2 times its size, the text changes, and a last tween
 * shrinks it unawaited.
 */
#include "app/story/play/choice/CounterPulse.h"

#include "platform/animation/Tween.h"

Task PulseCounter(Ref<Label> label, std::string text) {
    constexpr float kStep = 0.25f;
    TweenScale::Begin(*label->GetNode().Parent(), {1.2f, 1.2f}, kStep, Curve::EaseOut());
    co_await WaitSeconds(kStep);
    label->SetText(text);
    co_await WaitSeconds(kStep);
    TweenScale::Begin(*label->GetNode().Parent(), {1, 1}, kStep, Curve::EaseOut());
}
