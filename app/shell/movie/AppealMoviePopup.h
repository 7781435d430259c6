// What follows the promotional movie: its message and picture, an action that the server chooses, and a button that
// puts the promoted story on the reader's list.
#pragma once

#include "app/data/AppealMovieDao.h"
#include "platform/core/Binder.h"

class AppealMoviePopup : public Component {
public:
    static constexpr char SRC_THUMBNAIL_DIRECTORY[] = "common/home/";
    enum Action { kScene = 1, kStory, kTitlePage, kStoryDetail, kBrowser, kWebView, kCampaigns, kGachaEvent, kFree };

    static void Describe(Binder<AppealMoviePopup>& bind);

    /// Marks the movie as shown and fills the popup.
    void StartTask(const AppealMovieDto& dto);
    void OnTapButton(int actionType, const std::string& actionData, int gstoryId, int scenarioId);
    void InsertStoryFavorite(int storyId);
    void OnTapClose();
    void PlayStory(int storyId, int scenarioId);

private:
    void OnTapPlay();
    void OnTapFavorite();

    AppealMovieDto dto_;
};
