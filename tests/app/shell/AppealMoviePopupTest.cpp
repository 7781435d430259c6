// The offer that follows the promotional movie, and where its action leads.
#include "app/shell/movie/AppealMoviePopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/data/AppealMovieDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/tabs/HomeFreeLayoutDao.h"
#include "app/shell/ShellPaths.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "platform/io/Prefs.h"
#include "tests/app/home/HomeTest.h"

namespace {

class AppealMoviePopupTest : public HomeTest {
protected:
    AppealMoviePopupTest() { OpenHome(); }
};

// The offer's titles action, as a banner's, leaves the search screen on the tab it had.
TEST_F(AppealMoviePopupTest, TheTitlesActionOpensTheSearchScreenOnTheTabItHad) {
    using namespace SessionDataKey;
    SessionData::Set(SEARCHTOP_TAB, SearchTopTab::comment);
    auto& popup = CommonPopupManager::ShowPopup<AppealMoviePopup>(KestleConfig::POPUP_APPEAL_MOVIE);
    RunSeconds(1);
    popup.OnTapButton(AppealMoviePopup::kScene, "TitleListScene", 0, 0);
    EXPECT_EQ(SessionData::Get(EVENT_LOG_STORY_DETAL_ROUTE), EventLogDao::ROUTE_APPEAL_MOVIE_POPUP);
    EXPECT_EQ(SessionData::Get(SEARCHTOP_TAB), SearchTopTab::comment);
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::SearchTop); }, 10));
}

// The story action names the banner as the story page's way in, after the offer's own: as a banner's would. The
// story page opens over the offer, which stays.
TEST_F(AppealMoviePopupTest, TheStoryPagesActionOpensItByTheRouteOfABannerOverTheOffer) {
    using namespace SessionDataKey;
    auto& popup = CommonPopupManager::ShowPopup<AppealMoviePopup>(KestleConfig::POPUP_APPEAL_MOVIE);
    RunSeconds(1);
    service.Command("forget-calls");
    popup.OnTapButton(AppealMoviePopup::kStoryDetail, "102", 0, 0);
    EXPECT_EQ(SessionData::Get(EVENT_LOG_STORY_DETAL_ROUTE), EventLogDao::ROUTE_BANNER);
    RunSeconds(2);
    const auto details = service.Calls("/api/story_detail_api.php");
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]["params"]["gstory_id"].ToInt(), 102);
    ASSERT_NE(CommonPopupManager::TopPopup(), nullptr);
    EXPECT_NE(CommonPopupManager::TopPopup()->TryGet<StoryDetailPopup>(), nullptr);
    EXPECT_NE(Scene::FindComponent<AppealMoviePopup>(), nullptr);
}

// The daily free action needs an offer to open: with no id stored and none in the free tab's data it does nothing.
TEST_F(AppealMoviePopupTest, TheDailyFreeActionWithoutAnOfferDoesNothing) {
    HomeFreeLayoutDao::mDailyFree = nullptr;
    Prefs::DeleteKey("DailyFreeId");
    auto& popup = CommonPopupManager::ShowPopup<AppealMoviePopup>(KestleConfig::POPUP_APPEAL_MOVIE);
    RunSeconds(1);
    popup.OnTapButton(AppealMoviePopup::kFree, "DailyFreePopup", 0, 0);
    RunSeconds(2);
    EXPECT_EQ(CommonPopupManager::TopPopup(), &popup.GetNode());
}

// The second button keeps the record's story: with none, it is not offered, since the server would refuse story 0 and
// the reader be told of an error.
TEST_F(AppealMoviePopupTest, AMovieWithoutAStoryOffersNoFavourite) {
    for (const int story : {0, 102}) {
        SCOPED_TRACE(story);
        auto& popup = CommonPopupManager::ShowPopup<AppealMoviePopup>(KestleConfig::POPUP_APPEAL_MOVIE);
        AppealMovieDto record;
        record.mGstoryId = story;
        popup.StartTask(record);
        RunSeconds(1);
        EXPECT_EQ(popup.GetNode().Find("FavoriteButton").IsActiveSelf(), story != 0);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

}  // namespace
