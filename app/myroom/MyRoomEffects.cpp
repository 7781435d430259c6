/*
 * Runs two one-shot effects that share a pattern: the play method stores the caller's action,
 * shows the node and starts the clip, and the clip's end event comes back through the handler name
 * bound in `Describe`.
 */
#include "app/myroom/MyRoomEffects.h"

#include "platform/animation/Animator.h"

REGISTER_COMPONENT(MyRoomHeartGetEffectController);
REGISTER_COMPONENT(MyRoomLevelUpEffectController);

void MyRoomHeartGetEffectController::Describe(Binder<MyRoomHeartGetEffectController>& bind) {
    bind.Handler("OnFinished", &MyRoomHeartGetEffectController::OnFinished);
}

void MyRoomHeartGetEffectController::PlayHeartGetEffect(Action onFinished) {
    _onFinished = std::move(onFinished);
    SetActive(true);
    if (auto* animator = TryGet<Animator>()) animator->Play("Play");
}

void MyRoomHeartGetEffectController::OnFinished() {
    // Taken first: the action may play the effect again.
    Action finished = std::exchange(_onFinished, {});
    // Hidden before the action runs, so a replay started by the action stays visible.
    SetActive(false);
    if (finished) finished();
}

void MyRoomLevelUpEffectController::Describe(Binder<MyRoomLevelUpEffectController>& bind) {
    bind.Handler("OnAnimationFinished", &MyRoomLevelUpEffectController::OnAnimationFinished);
}

void MyRoomLevelUpEffectController::PlayLevelUpEffect(Action onFinished) {
    _onFinished = std::move(onFinished);
    SetActive(true);
    if (auto* animator = TryGet<Animator>()) animator->Play("Play");
}

void MyRoomLevelUpEffectController::OnAnimationFinished() {
    // The action stays stored, so another end event runs it again.
    if (_onFinished) _onFinished();
}
