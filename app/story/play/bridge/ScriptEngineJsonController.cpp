#include "app/story/play/bridge/ScriptEngineJsonController.h"

#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/master/MGstoryDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/dialogs/NLoveDialog.h"
#include "app/story/play/loader/StoryFiles.h"
#include "app/story/play/loader/VerticalStoryFiles.h"
#include "engine/player/stage/HierarchyVerticalBuilder.h"

REGISTER_COMPONENT(ScriptEngineJsonController);

namespace {

TaskOf<bool> FetchWithResources(std::string scriptId, TaskHandle after) {
    co_await after;
    const Files::Path path = VerticalStoryFiles::ScriptPath(scriptId);
    if (Files::Exists(path)) {
        co_await VerticalStoryFiles::DownloadResources(path);
        co_return true;
    }
    // The engine plays a script as soon as it sees it, so it gets its name only when its files are there.
    const Files::Path waiting = path.string() + ".new";
    if (!co_await CommonWebRequest::Download(VerticalStoryFiles::ScriptUrl(scriptId), waiting)) co_return false;
    co_await VerticalStoryFiles::DownloadResources(waiting);
    Files::Move(waiting, path);
    co_return true;
}

}  // namespace

void ScriptEngineJsonController::RegisterWithBuilder() {
    ScriptEngine::HierarchyVerticalBuilder::SetMainController(*this);
}

Json ScriptEngineJsonController::StartMap() const {
    const Json map = InsertAfter(StageBridge::StartMap(), PersonalConfig::TEMP_DIR, PersonalConfig::TEMP_JSON_DIR,
                                 StoryFiles::VerticalFolder());
    return InsertAfter(map, "score", "total_max_score", SessionData::Get(SessionDataKey::TOTAL_MAX_SCORE));
}

void ScriptEngineJsonController::ShowGetAlbumCG(Action close) {
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_VERTICAL_STORY_CLEAR_GET_ALBUM, std::move(close));
}

TaskOf<bool> ScriptEngineJsonController::FetchScript(Record config) {
    return FetchWithResources(config->GotoScenarioId, lastPrefetch_);
}

void ScriptEngineJsonController::Prefetch(const std::string& scriptId, const Json&) {
    lastPrefetch_ = StartTask(FetchWithResources(scriptId, lastPrefetch_));
}

Task ScriptEngineJsonController::AwaitPrefetch() {
    co_await lastPrefetch_;
}

Task ScriptEngineJsonController::ShowLoveMeter(Record config) {
    const Ref<NVerticalLoveDialog> meter = NVerticalLoveDialog::Singleton();
    meter->Show(config->Score, config->BranchScore, config->TotalMaxScore);
    co_await WaitWhile([&] { return meter->IsShowing(); });
}

bool ScriptEngineJsonController::IsPrologue(const MGstoryDto& story) const {
    return StageBridge::IsPrologue(story) || story.storyType == MGstoryDao::TYPE_JSON_PROLOGUE;
}
