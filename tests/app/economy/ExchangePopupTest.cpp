#include "app/economy/unlock/ExchangePopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/UserDao.h"
#include "framework/store/TXPermanentData.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

class ExchangePopupTest : public CoreTest {
protected:
    static constexpr int kStoryOf100Coins = 100103;

    ExchangePopupTest() { RegisterReader(); }
};

TEST_F(ExchangePopupTest, TheCouponOutlastsAPostWithoutAnAnswer) {
    service.Command("set coupons.1 1");
    Tarnix::TXPermanentData::SetData(PrefsDataKey::SELECT_COUPON_ITEM_ID, "1");
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    ExchangePopup::Show(kStoryOf100Coins);
    Tarnix::TXPermanentData::Delete(PrefsDataKey::SELECT_COUPON_ITEM_ID);

    service.Command("fail /api/post_exchange_item_api.php http 408 times 1");
    Press("Yes");
    GiveUp();
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 0);
    Press("Yes");
    RunSeconds(1);
    EXPECT_EQ(UserDao::TotalPoint(), 920);
    EXPECT_EQ(service.Command("get coupons.1"), "0");
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 1);
}

TEST_F(ExchangePopupTest, YesBuysNothingBeforeTheItemHasComeNorTwice) {
    auto& popup = ExchangePopup::Show(kStoryOf100Coins);
    popup.OnExchangeButton();
    RunSeconds(1);
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_EXCHANGE_ITEM).size(), 0u);
    popup.OnExchangeButton();
    popup.OnExchangeButton();
    RunSeconds(1);
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_EXCHANGE_ITEM).size(), 1u);
}

TEST_F(ExchangePopupTest, VoteTicketsAreToldBeforeItCloses) {
    bool isClosed = false;
    ExchangePopup::Show(kStoryOf100Coins, [&] { isClosed = true; });
    service.Command(
        R"(fail /api/post_exchange_item_api.php patch get_vote_ticket {"ticket_name":"Votes","ticket_number":2})");
    Press("Yes");
    Press("Close");
    EXPECT_THAT(ShownMessage(), testing::StartsWith("You got 2 Votes"));
    EXPECT_FALSE(isClosed);
    Press("Yes");
    EXPECT_TRUE(isClosed);
}

TEST_F(ExchangePopupTest, AMemberWhoIsShortReadsOnForFreeWhereTheOpenerAllowsIt) {
    service.Command("set coins 99");
    service.Command("fail /api/get_exchange_item_api.php patch common_user_data.subscription_continued_months 1");
    SessionData::Set(CLEAR_POPUP_MEMBER_FREE_STORY_FLAG, 1);
    SessionData::Set(CLEAR_POPUP_MEMBER_FREE_SCENARIO_ID, 10321);
    ExchangePopup::Show(kStoryOf100Coins);
    Press("Yes");
    EXPECT_TRUE(Reaches(SceneName::StoryScene));
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 10321);
    EXPECT_EQ(service.Command("get coins"), "99");
}
