/*
 * Asks the server for a story's script ids, checks the whole list, then downloads the scripts one
 * after another into the story's folder, moving the bar after each. An empty or unusable list, a
 * cancel and a failed download each end the run early, before the story is recorded as downloaded.
 */
#include "app/story/detail/BulkStoryDownloadPanel.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "framework/device/TXPlugin.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

REGISTER_COMPONENT(BulkStoryDownloadPanel);

using namespace SessionDataKey;

namespace {

/// The script ids in the order given, without any that is not a text or a number; nothing for a reply that has none.
std::vector<std::string> ReadScriptList(const std::optional<Json>& reply) {
    std::vector<std::string> ids;
    if (!reply || !(*reply)["script_list"].IsObject()) return ids;
    for (const auto& [key, id] : (*reply)["script_list"].Members()) {
        if (id.IsString() || id.IsNumber()) ids.push_back(id.ToString());
    }
    return ids;
}

}  // namespace

void BulkStoryDownloadPanel::Describe(Binder<BulkStoryDownloadPanel>& bind) {
    bind.Handler("OnTapCancel", &BulkStoryDownloadPanel::OnTapCancel);
}

bool BulkStoryDownloadPanel::IsScriptId(const std::string& scriptId) {
    // The empty text is tested apart because all_of is true of it. Dots and slashes are refused,
    // so "../a" cannot pass. The unsigned char keeps isalnum defined for bytes above 127.
    return !scriptId.empty() &&
           std::ranges::all_of(scriptId, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

void BulkStoryDownloadPanel::OnCreate() {
    Find("DownloadPanel").SetActive(false);
    ShowProgress(0, 0);
}

void BulkStoryDownloadPanel::StartStoryDownload(int gstoryId, int titleId) {
    StartTask(Using(gstoryId, titleId));
}

Task BulkStoryDownloadPanel::Using(int gstoryId, int titleId) {
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_STORY_SCRIPT_LIST_API, {{"gstory_id", gstoryId}});
    Find("DownloadPanel").SetActive(true);
    const std::vector<std::string> scripts = ReadScriptList(reply);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    // The address needs the title's domain name, so a title without a row stops the run too. One
    // bad id refuses the whole list before any script is fetched.
    const bool isSound = title && std::ranges::all_of(scripts, IsScriptId);
    // Nothing to fetch, or nothing that can be fetched safely: there is no progress to wait for.
    if (!reply || scripts.empty() || !isSound) {
        if (reply) co_await CommonPopupManager::Tell(Message::BulkDownloadEmpty);
        co_return CommonPopupManager::ClosePopup();
    }

    const std::string folder =
        Format(KestleConfig::SCRIPT_TEP_PATH, Tarnix::TXPlugin::GetPersistentDataPath(), titleId, gstoryId);
    for (int done = 0; done < std::ssize(scripts); ++done) {
        // A cancel only sets the flag, which is read here between scripts: the download under way
        // finishes first, and files already written are not removed here.
        if (isCancel_) co_return CommonPopupManager::ClosePopup();
        const std::string& id = scripts[done];
        const std::string url =
            Format(KestleConfig::SCRIPT_DL_PATH, MasterDao::mSrcDomain, title->domainName.value_or(""), gstoryId, id);
        // Every script is fetched afresh: this is how a reader mends a story whose files went bad.
        const Files::Path path = Files::SafeJoin(folder, id + ".bytes");
        // A failed script ends the run without the completion message and loads a scene instead of
        // just closing the popup.
        if (!co_await CommonWebRequest::Download(url, path, true)) {
            Scene::StartTask(CommonSceneManager::LoadScene(SessionData::Get(SCENE_NAME, SceneName::HomeScene)));
            co_return;
        }
        // `done` counts from 0, so the first of four scripts shows 25% and "1/4".
        ShowProgress(done + 1, std::ssize(scripts));
    }

    co_await WaitSeconds(0.5);
    // Reached only once the loop has fetched each script, so a run that returned early leaves no
    // record.
    PrefsCustomData::Set(PrefsDataKey::BULK_DOWNLOAD_DATA, gstoryId, 0);
    co_await CommonPopupManager::Tell(Message::BulkDownloadComp);
    CommonPopupManager::ClosePopup();
}

void BulkStoryDownloadPanel::ShowProgress(int done, int total) {
    // A total of 0, as OnCreate passes, would divide by zero: it gives an empty bar, "0%" and no
    // count. Two of three gives 67%.
    const float fill = total == 0 ? 0 : float(done) / float(total);
    Find<ProgressBar>("DownloadPanel/ProgressBar").SetValue(fill);
    Find<Label>("DownloadPanel/Percent").SetText(Format("{0}%", int(std::lround(fill * 100))));
    Find<Label>("DownloadPanel/Count").SetText(total == 0 ? "" : Format("{0}/{1}", done, total));
}
