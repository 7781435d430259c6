#include "app/story/novel/ScriptEngineNovelController.h"

REGISTER_COMPONENT(ScriptEngineNovelController);

void ScriptEngineNovelController::LockControls(bool isLocked) {
    isLocked ? menu_->DiActive() : menu_->Active();
    ListBridge::LockControls(isLocked);
}
