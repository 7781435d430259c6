// One title in a popup: its logo, its intro picture or the intro movie playing in place, the prologue's caption, how
// long it is, its rating and comments, and the ways on: the title page, its album, sharing, the reading list, the
// reader's best three and reading the prologue.
//
//     TitleDetailPopup::Show(titleId);
#pragma once

#include "app/data/master/MTitleDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "platform/core/Binder.h"

class StoryReviewPanel;

class TitleDetailPopup : public Component {
public:
    static constexpr int BEST_RANK_UNSELECTED = 0, BEST_RANK_1 = 1, BEST_RANK_2 = 2, BEST_RANK_3 = 3;
    static constexpr int FAVORITE_ON = 1;
    /// The title whose page colours run the other way round.
    static constexpr int INVERTED_TITLE_ID = 36;

    static void Describe(Binder<TitleDetailPopup>& bind);

    static TitleDetailPopup& Show(int titleId);
    void ShowTitleDetailPopup(int titleId);

protected:
    void OnUpdate() override;

private:
    Task ShowTitlePopupTask();
    void SetInformationPanel();
    void SetReviewData(int ratingCount, double ratingAverage, int reviewTotalNumber);
    void ShowFavorite();
    void ChangeBestStoryIcon();
    Task SetMoviePath(std::string url);
    void StartMovie();
    void HideMovie();

    void OnTapTitleInfo();
    void OnTapAlbumButton();
    void OnTapShereButton() const;
    void OnTapReviewButton();
    void OnTapPrologueButton();
    void OnCloseButton();
    void OnTapBestStory();
    void SelectBest(int bestType);
    Task FavoriteTask();
    void Retry();

    int titleId_ = 0;
    Row<MTitleDto> mTitleDto_;
    int prologueId_ = 0;
    Row<GStoryInfoDto> prologue_;
    std::string movieFile_;
    bool isThumbnail_ = true;
    bool isMovie_ = false;
    int favorite_ = 0;
    int bestStoryRank_ = BEST_RANK_UNSELECTED;
    bool isRoll_ = false;
    bool isFavoriteBusy_ = false;
    // The movie waits for the album list or the comments over it.
    bool isViewPopup_ = false;
    bool isReview_ = false;
    Ref<Node> viewPopup_;
    Ref<StoryReviewPanel> storyReviewPanel_;
};
