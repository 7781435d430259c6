// Plays a movie of the content host full screen: from the app's folder when it is there, else after fetching it once
// under a spinner. Movies are kept in one folder at a time (a title's, "room" or "webview_movie"), so that they take
// little room.
//
//     SessionData::Set(SessionDataKey::MOVIE_RETURN_SCENE, SceneName::AlbumListScene);
//     CommonPopupManager::ShowPopup<DownloadMoviePanel>(KestleConfig::PANEL_DL_MOVIE).LocalMoviePlay(url, "12");
#pragma once

#include "app/personal/PersonalPaths.h"
#include "platform/core/Binder.h"
#include "platform/io/Files.h"

class DownloadMoviePanel : public Component {
public:
    static void Describe(Binder<DownloadMoviePanel>& bind);
    static DownloadMoviePanel& Show(Action close = {});

    void LocalMoviePlay(const std::string& movieUrl, const std::string& titleId);
    Task DownloadMovie(std::string movieUrl, Files::Path fullPath);

    /// Where a movie of that folder is kept; nothing for a name that would leave the movie folder.
    static std::optional<Files::Path> MoviePath(const std::string& movieUrl, const std::string& folder);

    bool isDlError = false;

protected:
    void OnCreate() override;

private:
    Task FollowMessages();
    /// Shows the indicator, at its depth, or hides it.
    void ShowLoading(bool shown);
    void GiveUp();

    Ref<Node> loadingPanel;
};
