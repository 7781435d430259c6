// The offers after a chapter that lead on to another story: a plain question, the next story's free first episode
// (alone or with recommendations), and the next story of a series for coins.
#pragma once

#include <string>

#include "app/data/master/MGstoryDao.h"
#include "app/data/master/MTitleDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/clear/RecommendThumbnails.h"
#include "platform/core/Binder.h"

/// Asks whether to read the next story's first free episode.
class NextPopupContainer : public Component {
public:
    static void Describe(Binder<NextPopupContainer>& bind);

    void Show();
    void OnOkButton();
};

/// The next story's panel, with a button that reads its first episode free.
class NextStoryFreePopupContainer : public Component {
public:
    static void Describe(Binder<NextStoryFreePopupContainer>& bind);

    virtual void Show();
    void OnStoryButton();

protected:
    /// Takes `NEXT_GSTORY_ID`. False, after closing the clear popup, when the master tables lack that story.
    bool TakeNextStory();
    /// Asks for the next story's caption, and for recommendations when `post` names a title.
    Task RequestRecommend(Json post);
    void NextGstoryInfoSet();

    int nextGstoryId = 0;
    Row<MGstoryDto> NextGstorydto;
    Row<MTitleDto> mTitleDto;
    std::string gstoryDetail;
    RecommendList recommend_;

private:
    Task Load();
};

/// The same panel and up to three recommended stories.
class NextGstoryReccomendPopupContainer : public NextStoryFreePopupContainer {
public:
    static void Describe(Binder<NextGstoryReccomendPopupContainer>& bind);

    void Show() override;
    void OnTapThumbnail(int gstory);

private:
    Task Load();
};

/// Tells that the story is completed, and sells the next story of its series, or reads it once it is bought.
class NextStoryPurchasePopupContainer : public Component {
public:
    static void Describe(Binder<NextStoryPurchasePopupContainer>& bind);

    void Show();
    void OnStoryPurchaseButton();
    void OnCloseButton();
    void ReadStory();

private:
    Task Load();
    void SetLayout();
    void OnExchangeClosed();

    int gstoryId = 0;
    Row<MGstoryDto> gstorydto;
    Row<MTitleDto> mTitleDto;
    int nextGstoryId = 0;
    bool nextPurchaseFlag = false;
};
