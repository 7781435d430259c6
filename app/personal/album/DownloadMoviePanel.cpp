#include "app/personal/album/DownloadMoviePanel.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/popup/MessagePopup.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/album/MediaFiles.h"
#include "platform/core/Scene.h"
#include "platform/ui/Drawable.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(DownloadMoviePanel);

namespace {

// The loading indicator stands in front of whatever else the panel draws.
constexpr int kLoadingDepth = 700;

}  // namespace

void DownloadMoviePanel::Describe(Binder<DownloadMoviePanel>&) {}

DownloadMoviePanel& DownloadMoviePanel::Show(Action close) {
    return CommonPopupManager::ShowPopup<DownloadMoviePanel>(KestleConfig::PANEL_DL_MOVIE, std::move(close));
}

void DownloadMoviePanel::OnCreate() {
    loadingPanel = Find("Loading");
}

std::optional<Files::Path> DownloadMoviePanel::MoviePath(const std::string& movieUrl, const std::string& folder) {
    // The folder and the name come from a page or a reply: joined as they came, a ".." or a "/" in them would write,
    // and the folder's clearing delete, outside the movie folder (input handled unsafely). Such a movie is not kept.
    const std::optional<Files::Path> titleDir = Files::TrySafeJoin(MediaFiles::MovieDir(), folder);
    // The last step of the address as it stands, its query too: a movie sent again under a new query is a new file.
    const std::string name = movieUrl.substr(movieUrl.find_last_of('/') + 1);
    if (!titleDir || folder.find('/') != std::string::npos || name.empty()) return std::nullopt;
    return Files::TrySafeJoin(*titleDir, name);
}

void DownloadMoviePanel::LocalMoviePlay(const std::string& movieUrl, const std::string& titleId) {
    const std::optional<Files::Path> fullPath = MoviePath(movieUrl, titleId);
    if (!fullPath) return GiveUp();
    const Files::Path movieDir = MediaFiles::MovieDir(), titleDir = fullPath->parent_path();
    SessionData::Set(MOVIE_URL, fullPath->string());
    Files::MakeFolder(movieDir);
    if (Files::Exists(*fullPath)) {
        Scene::StartTask(CommonSceneManager::LoadScene(SceneName::MovieScene));
        return;
    }
    if (!Files::FolderExists(titleDir)) {
        for (const Files::Path& folder : Files::ListFolders(movieDir)) Files::Delete(folder);
        Files::MakeFolder(titleDir);
    }
    ShowLoading(true);
    StartTask(DownloadMovie(movieUrl, *fullPath));
}

Task DownloadMoviePanel::DownloadMovie(std::string movieUrl, Files::Path fullPath) {
    // The spinner makes way for the download's own message while that asks whether to try again.
    const TaskHandle spinner = StartTask(FollowMessages());
    const bool isSaved = co_await CommonWebRequest::Download(std::move(movieUrl), std::move(fullPath), true);
    spinner.Stop();
    if (!isSaved) co_return GiveUp();
    co_await WaitSeconds(0.5);
    if (!isDlError) Scene::StartTask(CommonSceneManager::LoadScene(SceneName::MovieScene));
}

Task DownloadMoviePanel::FollowMessages() {
    while (true) {
        ShowLoading(Scene::FindComponent<MessagePopup>() == nullptr);
        co_await NextFrame();
    }
}

void DownloadMoviePanel::ShowLoading(bool shown) {
    if (shown && !loadingPanel->IsActiveSelf()) {
        for (Drawable* part : loadingPanel->AllBelow<Drawable>(Node::Search::All)) part->depth = kLoadingDepth;
    }
    loadingPanel->SetActive(shown);
}

void DownloadMoviePanel::GiveUp() {
    isDlError = true;
    // Nothing plays, so nothing is to be shown on the way back from it: a mark left set would open, on the next visit
    // to home, a title or the album, a story's detail that the reader never asked for (a plainly wrong result).
    SessionData::Set(STORY_DETAIL_POPUP_FROM_MOVIE_FLAG, 0);
    CommonPopupManager::ClosePopup();
}
