/*
 * Decides whether a promotional movie is due, then fetches, plays and logs it and opens the popup
 * that follows. IsPlayable reads the first row of the master data into the shared dto, and
 * PlayAppealMovie reuses that row, reading it itself when none is held. Playing runs in a fixed
 * order: file, movie, start log, popup. The mark that IsPlayed looks for is written by
 * AppealMoviePopup::StartTask, so a run that ends earlier leaves the movie due.
 */
#include "app/shell/movie/AppealMovieManager.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/FunctionDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/shell/ShellPaths.h"
#include "app/shell/movie/AppealMoviePopup.h"
#include "framework/Debug.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/media/FullScreenMovie.h"

using namespace Tarnix;

namespace AppealMovieManager {
namespace {

constexpr char kMovieFolder[] = "common/movie/";

/// Kept for the run of the app; every `IsPlayable` takes it afresh.
Row<AppealMovieDto> dto;

}  // namespace

bool IsActiveFunction() {
    return FunctionDao::Singleton().isEnableAppealMovie();
}

bool IsPlayed(const std::string& fileName) {
    const std::string mark = Tarnix::TXPermanentData::GetData(Format(PrefsDataKey::APPEAL_MOVIE_FLAG, fileName));
    return !mark.empty() && mark != "0";
}

bool IsPlayable() {
    if (!IsActiveFunction()) return false;
    if (UserDao::GetDtoTutoriaDisplay(TutorialType::FirstLaunchApp, 0)) return false;
    dto = AppealMovieDao::Singleton().GetDtoFirst();
    return dto && !IsPlayed(dto->movieFileName);
}

Files::Path DownloadDirectory() {
    return Files::Path(TXPlugin::GetPersistentDataPath()) / DOWNLOAD_DIRECTORY;
}

std::optional<Files::Path> DownloadPath(const std::string& fileName) {
    // The server names a file, never a place: nothing but a plain name reaches the disk.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos) return std::nullopt;
    return Files::TrySafeJoin(DownloadDirectory(), fileName);
}

Task PlayAppealMovie() {
    if (!dto) dto = AppealMovieDao::Singleton().GetDtoFirst();
    if (!dto) co_return;
    // The popup is built after several suspensions, during which IsPlayable may replace the shared
    // row; the local one keeps the name and the offer of one movie together.
    const Row<AppealMovieDto> movie = dto;
    const std::optional<Files::Path> file = DownloadPath(movie->movieFileName);
    if (!file) {
        Debug::LogWarning("The promotional movie's name is not a file name: " + movie->movieFileName);
        co_return;
    }

    if (!Files::Exists(*file)) {
        // The folder holds only the current movie.
        Files::Delete(DownloadDirectory());
        const std::string url = MasterDao::SetPathUrl(kMovieFolder + movie->movieFileName);
        const bool isDownloaded = co_await CommonWebRequest::Download(url, *file, true);
        // The pause follows a failed fetch as well as a good one, since the result is tested after
        // it.
        co_await WaitSeconds(0.5);
        if (!isDownloaded) co_return;
    }

    if (!co_await FullScreenMovie::Play(*file, FullScreenMovie::Skip::Never)) co_return;
    const std::string screen = ToString(SessionData::Get(SessionDataKey::SCENE_NAME));
    // Started but not awaited, so the popup does not wait for the log.
    Scene::StartTask(
        EventLogDao::DoEventLogAPI(EventLogDao::ACTION_APPEAL_MOVIE_START, screen, {}, {}, movie->movieFileName));

    // The coroutine stays here until the popup runs `close`; the lambda holds its own copy of the
    // row.
    co_await CommonPopupManager::UntilClosed([movie](Action close) {
        CommonPopupManager::ShowPopup<AppealMoviePopup>(KestleConfig::POPUP_APPEAL_MOVIE, std::move(close))
            .StartTask(*movie);
    });
}

}  // namespace AppealMovieManager
