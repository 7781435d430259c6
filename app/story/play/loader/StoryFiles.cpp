/*
 * Works out where a title's scripts and materials lie on disk and on the server, and fetches those
 * that are not there yet. The folders and addresses are built from the session's TITLE_ID, which
 * must be set beforehand. A script's download tells whether it succeeded, while materials are
 * fetched one by one with their results dropped. DownloadMaterials handles the download groups of
 * the title and story, passes their progress to the caller, and then removes the groups of titles
 * that have gone unused too long.
 */
#include "app/story/play/loader/StoryFiles.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/language/TranslationHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/utility/EngineConfig.h"
#include "app/core/utility/FileUtility.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/play/loader/ScriptMaterials.h"
#include "framework/TXAppConfig.h"
#include "framework/device/TXPlugin.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/data/Xml.h"

namespace StoryFiles {

using namespace Tarnix;
using TXDownloadUtility::TXDownloadApiHandler;

namespace {

constexpr char ADVANCE_DL_DIR[] = "common/1.0.0/";

int TitleId() {
    return SessionData::Get(SessionDataKey::TITLE_ID);
}

/// A title's own files are in the group that has its id.
std::vector<int> StaleGroups() {
    std::vector<int> groups;
    for (const Files::Path& folder : Files::ListFolders(TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT())) {
        const std::optional<int> titleId = Text::TryParseInt(folder.filename().string());
        const std::optional<DateTime> used = Files::LastUsed(folder);
        // Folders that are not named by a number, or have no time of last use, are left alone.
        if (!titleId || !used) continue;
        if (!FileUtility::IsDeleteCheck(used->ToString("yyyyMMdd"), MasterDao::mCacheStoryResourceKeepDays)) continue;
        groups.push_back(*titleId);
        // A stale title takes its stories' groups with it, where 0 means that a story has none.
        // Title 12 with stories in groups 0, 340 and 341 adds 12, 340 and 341.
        for (const Row<MGstoryDto>& story : MasterDao::mGstoryDao.GetDtoListTitle(*titleId)) {
            if (story->dlgroupId != 0) groups.push_back(story->dlgroupId);
        }
    }
    return groups;
}

}  // namespace

Row<MTitleDto> Title() {
    return MasterDao::mTitleDao.GetDto(TitleId());
}

// DownloadScript reads the title's row without testing it, so this has to have held before a
// script is fetched.
bool CanFetch(const std::string& scriptId) {
    return Title() && Files::TrySafeJoin(VerticalFolder(), scriptId);
}

std::string ScriptFolder(int gstoryId) {
    return Format(KestleConfig::SCRIPT_TEP_PATH, TXPlugin::GetPersistentDataPath(), TitleId(), gstoryId);
}

std::string VerticalFolder() {
    return Format(KestleConfig::SCRIPT_JSON_TEP_PATH, TXPlugin::GetPersistentDataPath(), TitleId());
}

std::string MaterialFolder() {
    return Format(KestleConfig::SCRIPT_AUDIO_PATH, TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT(), TitleId());
}

Files::Path ScriptPath(int gstoryId, const std::string& scriptId) {
    return Files::SafeJoin(ScriptFolder(gstoryId), scriptId + EngineConfig::EXT_FILE_BYTES);
}

TaskOf<bool> DownloadScript(std::string gstoryId, std::string scriptId, Files::Path savePath) {
    // A readable file is taken as complete and its content is not looked at; whoever finds it
    // broken must delete it to have it fetched again.
    if (Files::IsReadable(savePath)) co_return true;
    const Row<MTitleDto> title = Title();
    std::string url =
        Format(KestleConfig::SCRIPT_DL_PATH, MasterDao::mSrcDomain, title->domainName.value_or(""), gstoryId, scriptId);
    // The address of the default language is built first and stays in use unless the callback
    // replaces it.
    if (!LanguageManager::isDefault()) {
        co_await TranslationHelper::GetTranslatedPath(
            url, gstoryId, title,
            [&url](const TranslationHelper::TranslatedPath& translated) { url = translated.url(); });
    }
    co_return co_await CommonWebRequest::Download(url, savePath);
}

Task DownloadScriptMaterial(std::string fileName) {
    const std::optional<Files::Path> savePath = Files::TrySafeJoin(MaterialFolder(), fileName);
    // A name that cannot be joined to the folder is skipped like a file that is already there, and
    // the caller learns of neither.
    if (!savePath || Files::IsReadable(*savePath)) co_return;
    // No slash is put between the root and the directory. For title 12 and a.png the address ends
    // in "common/1.0.0/12/a.png".
    const std::string url =
        Format("{0}{1}{2}/{3}", TXAppConfig::TARNIX_DOWNLOAD_API_DLC_URL_ROOT(), ADVANCE_DL_DIR, TitleId(), fileName);
    co_await CommonWebRequest::Download(url, *savePath, false);
}

// The list is taken by value, so it lives in the coroutine through all the waits. Files come one
// after another, not side by side.
Task DownloadScriptMaterials(std::vector<std::string> fileNames) {
    for (const std::string& name : fileNames) co_await DownloadScriptMaterial(name);
}

Task DownloadMaterialsOf(Files::Path script, bool isChat) {
    std::vector<std::string> materials;
    try {
        materials = ScriptMaterials::OfPackage(Files::TryRead(script).value_or(""), isChat);
    } catch (const XmlError&) {
        co_return;  // the engine tells of the script itself
    }
    co_await DownloadScriptMaterials(std::move(materials));
}

Progress ProgressOf(const TXDownloadApiHandler::ProgressInfo& info) {
    // The file on its way is counted as done: 2 of 8 gives a share of 3/8 and 300 / 8 = 37
    // percent, rounded down. At 8 of 8 the sums give 9/8 and 112, hence the caps.
    const int done = info.downloadedCount + 1;
    const int asked = info.downloadRequestCount;
    // With nothing asked for, the run counts as complete, which also keeps zero out of the
    // divisions below.
    if (asked <= 0) return {1, 100};
    // Capped: the last file's own report would read past the whole, such as "110/100%", which no download can be.
    return {std::min(1.0f, static_cast<float>(done) / static_cast<float>(asked)),
            std::min(100, (info.downloadedCount * 100 + 100) / asked)};
}

Task DownloadMaterials(TXDownloadApiHandler::ProgressReporter onProgress) {
    const Row<MTitleDto> title = Title();
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(SessionData::Get(SessionDataKey::GSTORY_ID));
    // Without both rows no group is fetched, but the clean-up below still runs.
    if (title && story) {
        std::vector groups{title->dlgroupId, story->dlgroupId};
        std::erase(groups, 0);
        TXDownloadApiHandler download(groups);
        // Run again until the run that reports its outcome; a failure counts as the end, and is not shown.
        bool hasEnded = false;
        const auto relay = [&hasEnded, onProgress](const TXDownloadApiHandler::ProgressInfo& info) {
            if (onProgress) onProgress(info);
            // Once true it stays true, so a later report of Downloading cannot start the loop
            // again.
            hasEnded = hasEnded || info.result != TXDownloadApiHandler::Result::Downloading;
        };
        while (!hasEnded) co_await download.ConnectStartAsync(relay);
    }
    // The folder's time is renewed before StaleGroups reads the times of last use; the other way
    // round, the check would see the old one.
    Files::Touch(MaterialFolder());
    if (const std::vector<int> stale = StaleGroups(); !stale.empty()) {
        TXDownloadApiHandler removal(stale);
        co_await removal.DeleteStartAsync();
    }
}

}  // namespace StoryFiles
