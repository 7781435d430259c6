/*
 * Turns picks, drags and the end of the time into animator parameters. `Pick` sends a piece's
 * number through the `Broadcast` of its class, which brings it back to each enabled piece of that
 * class, the picked one included, so that all can react.
 */
#include "engine/player/games/Selectorbase.h"

#include "engine/player/games/SelectorManager.h"
#include "engine/player/games/TimerAnimation.h"

namespace ScriptEngine::Selector {

REGISTER_COMPONENT(TappableSelector);
REGISTER_COMPONENT(DraggableSelector);
REGISTER_COMPONENT(FlickableSelector);

void Selectorbase::Describe(Binder<Selectorbase>& bind) {
    bind.Field("number", &Selectorbase::_Number);
    bind.Field("animator", &Selectorbase::_animator);
}

void Selectorbase::OnCreate() {
    if (!_animator) _animator = Get<Animator>();
    Picks().Subscribe(*this, &Selectorbase::HandleOnSelected);
    TimerAnimation::OnTimeUp.Subscribe(*this, &Selectorbase::HandleOnTimeUp);
}

void Selectorbase::HandleOnSelected(int selectedNumber) {
    // If 1 is picked, piece 1 gets `SELECTED` and piece 0 `NOT_SELECTED`; `NONE` is never set
    // here.
    const auto state = selectedNumber == _Number ? E_SLECTOR_STAT::SELECTED : E_SLECTOR_STAT::NOT_SELECTED;
    _animator->SetInt(SelectorManager::PN_SELECTED, static_cast<int>(state));
}

void Selectorbase::HandleOnTimeUp() {
    _animator->SetBool(SelectorManager::PN_TIMEUP, true);
}

void MovedSelector::OnCreate() {
    Selectorbase::OnCreate();
    DragObject& drag = Get<DragObject>();
    drag.OnDragging.Add(Bind(&MovedSelector::SetDragging, true));
    drag.OnDragEnd.Add(Bind(&MovedSelector::SetDragging, false));
    // The pick waits for the journey home, so a cancelled drag makes none.
    drag.OnBackComplete.Add(Bind(&MovedSelector::Pick));
}

void MovedSelector::SetDragging(bool isDragging) {
    _animator->SetBool(SelectorManager::PN_DRAGGING, isDragging);
}

}  // namespace ScriptEngine::Selector
