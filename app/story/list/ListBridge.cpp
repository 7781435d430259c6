/*
 * Passes the bridge's events on to the view and the menu: the engine's start hands the text
 * callbacks to the view, the story's start fills the session and shows the title, and a finish
 * leads on to the next chapter. Those three overrides run the PlayBridge version first.
 */
#include "app/story/list/ListBridge.h"

#include "app/story/play/loader/StoryDownloadController.h"

void ListBridge::Describe(Binder<ListBridge>& bind) {
    bind.Field("view", &ListBridge::view_);
    bind.Field("menu", &ListBridge::menu_);
    bind.Handler("OnPressAnywhere", &ListBridge::OnPressAnywhere);
}

void ListBridge::OnEngineStart(std::shared_ptr<ScriptEngine::Config> config) {
    PlayBridge::OnEngineStart(std::move(config));
    view_->SetStoryDelegates();
}

bool ListBridge::OnPressAnywhere() {
    menu_->HideSoon();
    return false;
}

void ListBridge::LockControls(bool isLocked) {
    isLocked ? view_->List().DisableScroll() : view_->List().EnableScroll();
}

void ListBridge::OnStoryStarted(const Json& reply, PersonalConfig& config) {
    PlayBridge::OnStoryStarted(reply, config);
    StoryDownloadController::Parse2Session(reply);
    // ShowTitle reads the session, so it comes after the reply has been taken in.
    view_->List().ShowTitle();
}

void ListBridge::OnReceiveFinish(ScriptEngine::FinishSetting finish) {
    PlayBridge::OnReceiveFinish(finish);
    view_->ReadNextChapter();
}

void ListBridge::OnDestroy() {
    StoryDownloadController::ClearNovelModeSession();
}
