/*
 * Gives other features plain functions for opening discovery's screens, so that they need not
 * include the popups' own headers. Callbacks are moved on to the popup or to the popup manager,
 * which run them later; nothing here waits for a popup to close.
 */
#include "app/discover/DiscoverOpeners.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/offers/DailyFreePopup.h"
#include "app/discover/offers/HomeRecommendPopup.h"
#include "app/discover/offers/RandomFreePopup.h"
#include "app/discover/offers/ReccomendDetailPopup.h"
#include "app/discover/offers/RewardStoryPopup.h"
#include "app/discover/title/FavoriteTitleListPopup.h"
#include "app/discover/title/TitleAnnounceContainer.h"

// Unlike the close callbacks of the other openers, `met` is not run on closing: DailyFreePopup
// calls it when it starts to reveal a new character.
void OpenDailyFree(int dailyFreeId, Action met) {
    DailyFreePopup::Show(dailyFreeId, std::move(met));
}

void OpenRandomFree(int randomFreeId, RandomFreeCallbacks callbacks, Action close) {
    RandomFreePopup::Show(randomFreeId, 0, std::move(callbacks), std::move(close));
}

void OpenHomeRecommend(int layoutId, Action close) {
    HomeRecommendPopup::Open(layoutId, std::move(close));
}

void OpenRecommendDetail(int gstoryId, const std::string& caption) {
    CommonPopupManager::ShowPopup<ReccomendDetailPopup>(ReccomendDetailPopup::ResourcePath()).Show(gstoryId, caption);
}

// Turns the offer's two flags into the codes that the reward popup takes: a playable offer passes
// 1, an unplayable one 0, and isChapterReward picks between the two reward types.
void OpenChapterClip(const ChapterClipOffer& offer, Action close) {
    using Popup = RewardStoryPopup;
    auto& popup = CommonPopupManager::ShowPopup<Popup>(KestleConfig::POPUP_REWARD, std::move(close));
    // The story's id is not among the arguments of the call below, so it is set on the popup
    // before that call.
    popup.gstoryId = offer.gstoryId;
    popup.ShowPopupRewardReleaseItemTypeStory(
        offer.isPlayable ? 1 : 0, offer.isChapterReward ? Popup::REWARD_TYPE_CHAPTER : Popup::REWARD_TYPE_STORY_CHAPTER,
        0, offer.exchangeItemId, offer.scenarioId, offer.playMode);
}

void OpenFavoriteTitles(Action close) {
    FavoriteTitleListPopup::Show(std::move(close));
}

void FetchFavoriteTitlesAhead() {
    FavoriteTitleListPopup::FetchAhead();
}

void SwitchTitleMovie() {
    // Running() gives null when there is no such header, and then nothing is switched.
    if (TitleAnnounceContainer* header = TitleAnnounceContainer::Running()) header->SwitchMovie();
}
