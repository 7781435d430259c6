/*
 * Links the pieces and the timer to the result's animator. A pick sets the animator's number and
 * is stored in the `SelectorManager`; from then on the animation sets the pace, and each fixed
 * update checks whether it is complete.
 */
#include "engine/player/games/ResultAnimController.h"

#include "engine/player/games/SelectorManager.h"
#include "engine/player/games/Selectorbase.h"
#include "engine/player/games/TimerAnimation.h"

namespace ScriptEngine::Selector {

REGISTER_COMPONENT(ResultAnimController);

void ResultAnimController::Describe(Binder<ResultAnimController>& bind) {
    bind.Field("animator", &ResultAnimController::_avatar);
}

void ResultAnimController::OnCreate() {
    SubscribeToAllPicks(*this, &ResultAnimController::HandleOnSelected);
    TimerAnimation::OnTimeUp.Subscribe(*this, &ResultAnimController::HandleOnTimeUp);
}

void ResultAnimController::OnFixedUpdate() {
    // The state can last for many updates, so `_isNotify` lets only the first one report.
    if (_isNotify || _avatar->StateName(_avatar->LayerCount() - 1) != SelectorManager::NN_COMPLETEALL) return;
    _isNotify = true;
    SelectorManager::Singleton()->OnResultEffectComplete();
}

void ResultAnimController::HandleOnSelected(int selectedNumber) {
    _avatar->SetInt(SelectorManager::PN_SELECTNUMBER, selectedNumber);
    SelectorManager::Singleton()->OnSelected(selectedNumber);
}

// Stores no pick, so the manager keeps what it had.
void ResultAnimController::HandleOnTimeUp() {
    _avatar->SetBool(SelectorManager::PN_TIMEUP, true);
}

}  // namespace ScriptEngine::Selector
