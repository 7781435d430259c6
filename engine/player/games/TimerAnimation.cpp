/*
 * Broadcasts the end of the time limit at most once per component, by polling the animator's state
 * on each fixed update, and hands each pick's number to the same animator as an integer parameter.
 */
#include "engine/player/games/TimerAnimation.h"

#include "engine/player/games/SelectorManager.h"
#include "engine/player/games/Selectorbase.h"

namespace ScriptEngine::Selector {

REGISTER_COMPONENT(TimerAnimation);

void TimerAnimation::OnCreate() {
    SubscribeToAllPicks(*this, &TimerAnimation::HandleOnSelected);
}

void TimerAnimation::OnFixedUpdate() {
    if (_isNotify || Get<Animator>().StateName() != SelectorManager::NN_TIMEUP) return;
    _isNotify = true;
    OnTimeUp();
}

void TimerAnimation::HandleOnSelected(int selectedNumber) {
    Get<Animator>().SetInt(SelectorManager::PN_SELECTNUMBER, selectedNumber);
}

}  // namespace ScriptEngine::Selector
