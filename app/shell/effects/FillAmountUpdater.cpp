/*
 * Copies the animated fill to the sprite, at most once a frame.
 */
#include "app/shell/effects/FillAmountUpdater.h"

#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(FillAmountUpdater);

void FillAmountUpdater::Describe(Binder<FillAmountUpdater>& bind) {
    bind.Field("fillAmount", &FillAmountUpdater::FillAmount);
}

void FillAmountUpdater::OnCreate() {
    sprite_ = TryGet<Sprite>();
}

void FillAmountUpdater::OnUpdate() {
    // Both values start at 0, so the sprite keeps the fill of its layout until the animation first
    // sets another.
    if (FillAmount == Value) return;
    if (sprite_) sprite_->fillAmount = FillAmount;
    Value = FillAmount;
}
