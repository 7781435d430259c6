/*
 * Passes the stored number on to the `NSelectorController`, which ends the game;
 * `ResultAnimController` calls this when the result's animation is over.
 */
#include "engine/player/games/SelectorManager.h"

#include "engine/player/dialogs/NSelectorController.h"
#include "framework/Debug.h"
#include "platform/core/Binder.h"

namespace ScriptEngine::Selector {

REGISTER_COMPONENT(SelectorManager);

void SelectorManager::OnResultEffectComplete() {
    Debug::Log("[SelectorManager::OnResultEffectComplete] Selector effect all complete!! selectedNumber=" +
               std::to_string(_selectedNumber));
    NSelectorController::Singleton()->Finish(_selectedNumber);
}

}  // namespace ScriptEngine::Selector
