/*
 * Reads the marks that the session kept and reopens what they name, through the same openers that
 * the taps use. `ReopenPopups` works in a fixed order and waits for the shop and the block's list
 * to close before it goes on. `FollowLink` is a separate step, which the home scene's controller
 * runs later in its greeting.
 */
#include "app/home/scene/HomeReplays.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/economy/EconomyOpeners.h"
#include "app/home/HomeKeys.h"
#include "app/home/HomeOpeners.h"
#include "app/shell/ShellOpeners.h"

using namespace SessionDataKey;

namespace {

/// The whole list of the home's block `layoutId`, as the home tables hold it; nothing when they do not.
Task ShowSeeMoreOf(int layoutId) {
    // An id below 1 names no block, so callers may pass on what the session holds: a 0 ends the
    // task at once.
    if (layoutId < 1 || !HomeDao::mHomeLayoutDao || !HomeDao::mHomeLayoutBannerDao) co_return;
    const Row<MHomeLayoutDto> row = HomeDao::mHomeLayoutDao->GetDtoListLayout(layoutId);
    if (!row) co_return;
    co_await HomeOpeners::ShowPopupSeeMore(static_cast<int>(row->homeLayoutType), layoutId,
                                           HomeDao::mHomeLayoutBannerDao->GetDtoListLayout(layoutId), row->popupId);
}

Task ReopenSeeMore() {
    if (SessionData::Take(HOME_FEATURE_STORY_SEEMORE_POPUP_STORY_START_FLAG) == 1) {
        co_await ShowSeeMoreOf(SessionData::Take(HOME_FEATURE_STORY_SEEMORE_LAYOUT_ID));
    } else {
        // With no list to reopen, the kept scroll position is dropped, so that it cannot carry
        // over to another list.
        SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_LOCAL_POS_Y, 0);
        SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_SCROLL_OFFSET_Y, 0);
    }
}

void ReopenRecommend() {
    if (SessionData::Take(HOME_RECOMMEND_POPUP_STORY_START_FLAG) != 1) {
        return SessionData::Set(HOME_RECOMMEND_POPUP_SCROLL_TAP_GSTORY_ID, 0);
    }
    OpenHomeRecommend(SessionData::Take(HOME_RECOMMEND_POPUP_LAYOUT_ID));
}

// Only a story that is named: the service refuses a page of no story, and the reader, home from a story, would meet an
// error message out of nowhere.
void ReopenStoryDetail(SessionKey<int> flag, SessionKey<int> gstoryId) {
    // The flag is taken before the id is checked, so a mark without a story is spent too. The id
    // is only read and stays in the session.
    if (SessionData::Take(flag) != 1 || SessionData::Get(gstoryId) == 0) return;
    HomeOpeners::ShowPopupStoryDetail(SessionData::Get(gstoryId), EventLogDao::ROUTE_STORY_END);
}

}  // namespace

Task HomeReplays::ReopenPopups() {
    if (SessionData::Take(FINISH_UNLIMITED_TICKET) == 1) {
        co_await CommonPopupManager::UntilClosed([](Action close) { OpenShopAsSet(std::move(close)); });
    }
    co_await ReopenSeeMore();
    ReopenRecommend();
    // From here on nothing is waited for: if several marks are set, their popups are all started
    // in this order.
    ReopenStoryDetail(STORY_DETAIL_POPUP_FLAG, GSTORY_ID);
    ReopenStoryDetail(STORY_DETAIL_POPUP_FROM_MOVIE_FLAG, MOVIE_GSTORY_ID);
    if (SessionData::Take(WEBVIEW_POPUP_FLAG) == 1) OpenWebPage(SessionData::Take(WEBVIEW_URL));
    if (SessionData::Take(DAILY_FREE_POPUP_FLAG) == 1) HomeOpeners::ShowPopupDailyFree(SessionData::Get(DAILY_FREE_ID));
    if (SessionData::Take(RANDOM_FREE_POPUP_FLAG) == 1)
        HomeOpeners::ShowPopupRandomFree(SessionData::Get(RANDOM_FREE_ID));
}

Task HomeReplays::FollowLink() {
    // This is a plain function, not a coroutine: the id is taken from the session during the call
    // itself.
    return ShowSeeMoreOf(SessionData::Take(HOME_SEEMORE_LAYOUT_ID));
}
