/*
 * Adds to the shared list bridge what the novel needs: its menu is locked and freed with the other
 * controls, and its start map carries the web domain.
 */
#include "app/story/novel/ScriptEngineNovelController.h"

#include "framework/TXAppConfig.h"

REGISTER_COMPONENT(ScriptEngineNovelController);

void ScriptEngineNovelController::LockControls(bool isLocked) {
    isLocked ? menu_->DiActive() : menu_->Active();
    ListBridge::LockControls(isLocked);
}

Json ScriptEngineNovelController::StartMap() const {
    return ListBridge::StartMap().Set(ScriptEngine::Config::DOMAIN_PARAM, Tarnix::TXAppConfig::WEB_DOMAIN());
}
