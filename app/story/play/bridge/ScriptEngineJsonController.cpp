#include "app/story/play/bridge/ScriptEngineJsonController.h"

#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/EngineConfig.h"
#include "app/data/master/MGstoryDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/dialogs/NLoveDialog.h"
#include "app/story/play/StorySession.h"
#include "app/story/play/loader/StoryFiles.h"
#include "app/story/play/loader/VerticalStoryFiles.h"
#include "engine/player/stage/HierarchyVerticalBuilder.h"
#include "framework/resources/ResourceDownloader.h"

REGISTER_COMPONENT(ScriptEngineJsonController);

namespace {

using namespace QU4::ResourceLoader;

TaskOf<bool> FetchWithResources(std::string scriptId) {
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
    return FetchWithResources(config->GotoScenarioId.value_or(""));
}

// The mark stays while the story is left, so that nothing is fetched again on the way out.
Task ScriptEngineJsonController::OnScriptFetchFailed() {
    co_await StorySession::Leave();
}

TaskOf<std::optional<Json>> ScriptEngineJsonController::StoryStart(Record config) {
    following_.clear();
    co_return co_await StageBridge::StoryStart(std::move(config));
}

// Each script is queued and also fetched by itself, which tells the reader when it cannot be had. The two transfers
// never write over each other: each writes a file of its own beside the script and puts it in the script's place whole.
void ScriptEngineJsonController::Prefetch(const std::string& scriptId, const Json&) {
    const std::string url = VerticalStoryFiles::ScriptUrl(scriptId);
    const Files::Path path = VerticalStoryFiles::ScriptPath(scriptId);
    ResourceDownloader::RegisterDownloadInfo(url, path, false);
    StartTask(CommonWebRequest::Download(url, path));
    following_.push_back(scriptId);
}

// The queue's first run brings the scripts, its second what they name.
Task ScriptEngineJsonController::AwaitPrefetch() {
    const std::vector<std::string> following = std::exchange(following_, {});
    co_await ResourceDownloader::StartDownloadAndWait();
    const auto engineConfig = VerticalStoryFiles::CreateEngineConfig();
    for (const std::string& scriptId : following) {
        VerticalStoryFiles::CreateDLResources(*engineConfig->LocalDirScript + scriptId + EngineConfig::EXT_FILE_JSON,
                                              engineConfig, false);
    }
    co_await ResourceDownloader::StartDownloadAndWait();
}

Task ScriptEngineJsonController::ShowLoveMeter(Record config) {
    const Ref<NVerticalLoveDialog> meter = NVerticalLoveDialog::Singleton();
    meter->Show(config->Score, config->BranchScore, config->TotalMaxScore);
    co_await WaitWhile([&] { return meter->IsShowing(); });
}

bool ScriptEngineJsonController::IsPrologue(const MGstoryDto& story) const {
    return StageBridge::IsPrologue(story) || story.storyType == MGstoryDao::TYPE_JSON_PROLOGUE;
}
