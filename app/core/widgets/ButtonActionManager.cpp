#include "app/core/widgets/ButtonActionManager.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"

REGISTER_COMPONENT(ButtonActionManager);

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressTime = 0.2f;
constexpr float kOvershootScale = 1.08f;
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
    Initialize();
    settling_.Stop();
    if (isPressed) return ScaleTo(kPressedScale, kPressTime);
    ScaleTo(kOvershootScale, kOvershootTime);
    settling_ = After(kOvershootTime, [this] { ScaleTo(1, kSettleTime); });
}

void ButtonActionManager::Initialize() {
    if (startScale_) return;
    if (!tweenTarget) tweenTarget = GetNode();
    startScale_ = tweenTarget->scale;
}

void ButtonActionManager::ResetScale() {
    settling_.Stop();
    if (!startScale_ || !tweenTarget) return;
    if (auto* tween = tweenTarget->TryGet<TweenScale>()) {
        tween->Stop();
        tweenTarget->scale = *startScale_;
    }
}

void ButtonActionManager::ScaleTo(float factor, float seconds) {
    TweenScale::Begin(*tweenTarget, *startScale_ * factor, seconds, Curve::EaseOut());
}
