/*
 * Moves a tween's progress on with each frame and hands it, shaped by the curve, to Apply. Play
 * sets the direction and enables the component; OnUpdate then spends the delay, adds the frame's
 * share of the duration, and ends the run or wraps it round. Progress is linear time from 0 to 1,
 * kept when the direction turns, so a tween goes back from where it stands.
 */
#include "platform/animation/Tween.h"

#include "platform/draw/Renderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenColor);

namespace {

/// Sums of frame times fall a hair short of a round duration.
constexpr float kSlack = 1e-4f;

float& AlphaOf(Node& node) {
    if (Panel* panel = node.TryGet<Panel>()) return panel->alpha;
    if (Widget* widget = node.TryGet<Widget>()) return widget->color.a;
    return node.Add<Panel>().alpha;
}

}  // namespace

void Tween::Describe(Binder<Tween>& bind) {
    bind.Field("duration", &Tween::duration);
    bind.Field("delay", &Tween::delay);
    bind.Field("curve", &Tween::curve);
    bind.Field("mode", &Tween::mode);
    bind.Field("onFinished", &Tween::onFinished);
    bind.Handler("PlayForward", &Tween::PlayForward);
    bind.Handler("PlayReverse", &Tween::PlayReverse);
    bind.Handler("Restart", &Tween::Restart);
}

void Tween::ResetToBeginning() {
    waited_ = 0;
    SetProgress(isForward_ ? 0 : 1);
}

void Tween::Restart() {
    // First, since the reset goes by the direction: a tween last played in reverse would otherwise
    // be set to 1.
    PlayForward();
    ResetToBeginning();
}

void Tween::SetProgress(float progress) {
    progress_ = Clamp01(progress);
    Apply(curve.At(progress_));
}

Wait Tween::Finished() {
    return WaitWhile([tween = Ref<Tween>(this)] { return tween && tween->IsActiveAndEnabled(); });
}

void Tween::Play(bool forward) {
    if (!IsEnabled()) waited_ = 0;
    isForward_ = forward;
    SetEnabled(true);
}

void Tween::OnUpdate() {
    float elapsed = Clock::UnscaledDeltaTime();
    if (waited_ < delay) {
        waited_ += elapsed;
        if (waited_ + kSlack < delay) return;
        // What the frame has left over counts towards the run: with a delay of 0.1 and frames of
        // 0.06, the second frame passes on 0.02.
        elapsed = std::max(0.0f, waited_ - delay);
    }

    float done = (isForward_ ? progress_ : 1 - progress_) + (duration > 0 ? elapsed / duration : 1);
    const bool hasEnded = mode == Mode::Once && done + kSlack >= 1;
    if (hasEnded) {
        done = 1;
    } else if (done >= 1) {
        const float runs = std::floor(done);
        // An odd number of runs turns it round: 1.25 going forward leaves 0.25 in reverse, a
        // progress of 0.75.
        if (mode == Mode::PingPong && std::fmod(runs, 2.0f) == 1) isForward_ = !isForward_;
        done -= runs;
    }
    SetProgress(isForward_ ? done : 1 - done);

    if (!hasEnded) return;
    waited_ = 0;
    // Before the handlers, so that one of them can start the tween again without its being stopped
    // here.
    Stop();
    onFinished();
}

float TweenProperty::Alpha::Read(Node& node) {
    return AlphaOf(node);
}

void TweenProperty::Alpha::Write(Node& node, float value) {
    AlphaOf(node) = Clamp01(value);
}

void TweenProperty::Alpha::Begin(Node& node, float from, float to) {
    if (from <= 0 && to > 0) Renderer::DrawAhead(node);
}

Color TweenProperty::Tint::Read(Node& node) {
    return node.Get<Widget>().color;
}

void TweenProperty::Tint::Write(Node& node, Color value) {
    node.Get<Widget>().color = value;
}
