/*
 * Switches a favourite button between its two looks, at once or through a clip. The bound handlers
 * each restart the scale tween of one look.
 */
#include "app/shell/effects/FavoriteButtonController.h"

#include "platform/animation/Animator.h"

REGISTER_COMPONENT(FavoriteButtonController);

void FavoriteButtonController::Describe(Binder<FavoriteButtonController>& bind) {
    bind.Field("on", &FavoriteButtonController::on_);
    bind.Field("off", &FavoriteButtonController::off_);
    bind.Handler("TweenActivator_ON", &FavoriteButtonController::TweenActivator_ON);
    bind.Handler("TweenActivator_OFF", &FavoriteButtonController::TweenActivator_OFF);
}

// The beat's clip changes the looks itself, at its first key.
void FavoriteButtonController::Show(bool isOn, bool animates) {
    // Returns before the nodes are touched; setting them here too would show the new look ahead of
    // the clip.
    if (animates) return Get<Animator>().Play(isOn ? "FavoriteButton_ON" : "FavoriteButton_OFF");
    on_->SetActive(isOn);
    off_->SetActive(!isOn);
}
