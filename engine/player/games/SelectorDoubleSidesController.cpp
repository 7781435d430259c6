/*
 * Lets the animator's state lead the game: each late update dresses the two faces to suit it,
 * fades the white sprite in after a pick, and reports the index in the state "Destroy". A tap only
 * sets a trigger, so the animation decides when the game ends. `_SelectIndex` carries the pick
 * from the tap to the report, and stays 2 if there was none.
 */
#include "engine/player/games/SelectorDoubleSidesController.h"

#include "engine/player/dialogs/NSelectorController.h"
#include "framework/Debug.h"

namespace ScriptEngine::Theater {

REGISTER_COMPONENT(SelectorDoubleSidesController);

void SelectorDoubleSidesController::Describe(Binder<SelectorDoubleSidesController>& bind) {
    bind.Handler("OnPressHeart", &SelectorDoubleSidesController::OnPressHeart);
}

void SelectorDoubleSidesController::OnStart() {
    for (Sprite* sprite : GetNode().AllBelow<Sprite>(Node::Search::All)) {
        const std::string& name = sprite->GetNode().name;
        if (name == NAME_CHOICE_1) _SpriteChoice1 = sprite;
        if (name == NAME_CHOICE_2) _SpriteChoice2 = sprite;
        if (name == NAME_WHITE) _SpriteWhite = sprite;
        if (name == NAME_TAP || name == NAME_TAP_SHADOW) sprite->SetSprite(OBJ_TAP);
    }
}

// After the animator's update, so that the faces never lag a frame behind its state.
void SelectorDoubleSidesController::OnLateUpdate() {
    const std::string state = Get<Animator>().StateName();
    if (state == STATE_FALL || state == STATE_QUICK_ROTATION) {
        ShowFaces(OBJ_START, OBJ_OSU);
    } else if (state == STATE_ROTATION) {
        ShowFaces(OBJ_OSU, OBJ_HIKU);
    } else if (state == STATE_CHOICE1 || state == STATE_CHOICE2) {
        _Passed += Clock::DeltaTime();
        // Transparent for the first 3 seconds, half opaque at 3.5 and full from 4 on.
        _SpriteWhite->color = Color::White().WithAlpha(Clamp01(_Passed - 3));
    } else if (state == STATE_DESTROY) {
        Debug::Log("OnSelectIndex(): " + std::to_string(_SelectIndex));
        NSelectorController::Singleton()->Finish(_SelectIndex);
    }
}

void SelectorDoubleSidesController::ShowFaces(const char* first, const char* second) {
    _SpriteChoice1->SetSprite(first);
    _SpriteChoice2->SetSprite(second);
}

void SelectorDoubleSidesController::OnPressHeart() {
    Animator& animator = Get<Animator>();
    // Only the slow rotation takes a tap; the earlier states show other sprites on the faces.
    if (animator.StateName() != STATE_ROTATION) return;
    // Read at once, because the card may turn on before the trigger takes effect.
    _SelectIndex = _SpriteChoice1->GetNode().IsActiveSelf() ? 0 : 1;
    animator.SetTrigger(_SelectIndex == 0 ? TRIGGER_PRESS_1 : TRIGGER_PRESS_2);
}

}  // namespace ScriptEngine::Theater
