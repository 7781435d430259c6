/*
 * Plays a button's press and release as scale tweens on the target, all measured from the scale
 * noted at set-up. A release overshoots at once and leaves the return to a delayed task, which the
 * next release or a reset cancels.
 */
#include "app/core/widgets/ButtonActionManager.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"

REGISTER_COMPONENT(ButtonActionManager);

namespace {

constexpr float kOvershootTime = 0.15f;
constexpr float kSettleTime = 0.1f;

}  // namespace

void ButtonActionManager::Describe(Binder<ButtonActionManager>& bind) {
    bind.Field("tweenTarget", &ButtonActionManager::tweenTarget);
}

void ButtonActionManager::OnCreate() {
    if (auto* button = TryGet<Button>()) button->shrinks = false;
}

void ButtonActionManager::OnPress(bool isPressed) {
    if (!IsActiveAndEnabled()) return;
    // The starting scale must be noted before the first tween changes it, even if `OnStart` has
    // not run yet.
    if (!initialized) Initialize();
    if (isPressed) return ScaleTo(SCALE_EXPAND, ANIM_DURATION);
    // A release's spring back comes 0.15 s after it, also when the button has been pressed again meanwhile.
    settling_.Stop();
    ScaleTo(SCALE_SHRINK, kOvershootTime);
    settling_ = After(kOvershootTime, [this] { ScaleTo({1, 1}, kSettleTime); });
}

void ButtonActionManager::Initialize() {
    initialized = true;
    if (!tweenTarget) tweenTarget = GetNode();
    startScale = tweenTarget->scale;
}

void ButtonActionManager::ResetScale() {
    // Stopped before anything else, or the pending task would start a new tween after the reset.
    settling_.Stop();
    if (!initialized || !tweenTarget) return;
    if (auto* tween = tweenTarget->TryGet<TweenScale>()) {
        tween->Stop();
        tweenTarget->scale = startScale;
    }
}

void ButtonActionManager::ScaleTo(Vec2 factor, float seconds) {
    // A target that starts at 2 is held at 1.9, overshoots to 2.16 and settles at 2.
    TweenScale::Begin(*tweenTarget, {startScale.x * factor.x, startScale.y * factor.y}, seconds, Curve::EaseOut());
}
