#include "app/story/chat/ScriptEngineChatController.h"

#include "app/core/SessionData.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/story/StoryKeys.h"
#include "app/story/chat/ChatDialog.h"
#include "app/story/comic/ComicController.h"
#include "engine/player/StoryHandler.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(ScriptEngineChatController);

void ScriptEngineChatController::Describe(Binder<ScriptEngineChatController>& bind) {
    bind.Base<ListBridge>();
    bind.Handler("onClickReturnButton", &ScriptEngineChatController::onClickReturnButton);
}

PlayBridge::Traits ScriptEngineChatController::GetTraits() const {
    return {.downloadsMaterials = !view_->As<ComicController>()};
}

// An answered end is done a frame after the list has been emptied for the next script.
TaskOf<bool> ScriptEngineChatController::OnEndScript(Record config) {
    const bool isAnswered = co_await ListBridge::OnEndScript(config);
    SessionData::Set(CHAT_STORY_RESTART_FLAG, false);
    if (isAnswered) co_await NextFrame();
    co_return isAnswered;
}

void ScriptEngineChatController::OnStoryEnded(const Json& reply, PersonalConfig& config) {
    // The last script of a chapter names 0; a reply that leaves the number out keeps the one of the script that ended.
    if (reply["next_scenario_id"].HasValue()) SessionData::Set(SCENARIO_ID, config.NextScenario());
    view_->List().Get<ChatDialog>().ResetPlace();
    view_->ClearDialog();
}

Task ScriptEngineChatController::GoingToOtherScene(Record config) {
    co_await (_returnFlag ? CommonSceneManager::LoadScene(GetTraits().clearScene)
                          : ListBridge::GoingToOtherScene(config));
}

void ScriptEngineChatController::onClickReturnButton() {
    if (!IsReady()) return;
    view_->enableGraphicsRoot();
    _returnFlag = true;
    view_->List().Get<ChatDialog>().ResetPlace();
    _Handler->Finish();
}
