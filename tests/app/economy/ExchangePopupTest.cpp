#include "app/economy/unlock/ExchangePopup.h"

#include "app/data/FunctionDao.h"
#include "app/data/MasterDao.h"
#include "app/economy/unlock/GstoryExchangePopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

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

// The exchange sent again is charged the coupon's price, which the popup still shows.
TEST_F(ExchangePopupTest, TheCouponOutlastsAPostWithoutAnAnswer) {
    service.Command("set coupons.1 1");
    Tarnix::TXPermanentData::SetData(PrefsDataKey::SELECT_COUPON_ITEM_ID, "1");
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    auto& popup = ExchangePopup::Show(kStoryOf100Coins);
    Tarnix::TXPermanentData::Delete(PrefsDataKey::SELECT_COUPON_ITEM_ID);

    service.Command("fail /api/post_exchange_item_api.php http 408 times 1");
    Press("Yes");
    GiveUp();
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 0);
    EXPECT_EQ(popup.Find<Label>("ExchangeContainer/ItemPoint").PlainText(), "80 Coins");
    Press("Yes");
    RunSeconds(1);
    EXPECT_EQ(UserDao::TotalPoint(), 920);
    EXPECT_EQ(service.Command("get coupons.1"), "0");
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 1);
}

// With no price to show, the popup says the exchange cannot be made and keeps its close button, rather than staying
// blank with no way out.
TEST_F(ExchangePopupTest, AReaderWhoGivesUpOnThePriceCanStillLeave) {
    service.Command("fail /api/get_exchange_item_api.php http 408 times 1");
    bool isClosed = false;
    auto& popup = ExchangePopup::Show(kStoryOf100Coins, [&] { isClosed = true; });
    GiveUp();
    RunSeconds(1);
    EXPECT_FALSE(popup.Find("ExchangeContainer").IsActiveSelf());
    EXPECT_EQ(popup.Find<Label>("MessageContainer/MessageLabel").PlainText(), "Could not exchange.");
    Press("Close");
    EXPECT_TRUE(isClosed);
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_EXCHANGE_ITEM).size(), 0u);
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

// A story that the pass cannot buy keeps a grey ticket button that still explains itself; a reader without the pass
// (under the two-plan shop) gets a grey one that takes no tap.
TEST_F(ExchangePopupTest, TheTicketButtonIsGreyedWhereThePassCannotHaveTheStory) {
    constexpr int kStoryOffPass = 626, kStoryOnPass = 402;
    service.Command("world rich");
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    UserDao::subscriptionContinuedMonths = 1;
    const auto ticketOf = [](const GstoryExchangePopup& popup) -> Button& {
        return popup.Find<Button>("TicketButton");
    };

    auto& offPass = GstoryExchangePopup::Show(kStoryOffPass);
    RunSeconds(1);
    EXPECT_EQ(ticketOf(offPass).Get<Sprite>().color, Color::Gray());
    ticketOf(offPass).onTap();
    EXPECT_EQ(ShownMessage(), "This story cannot be\npurchased with a Monthly Access Pass.");
    Press("OK");
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    auto& onPass = GstoryExchangePopup::Show(kStoryOnPass);
    RunSeconds(1);
    EXPECT_NE(ticketOf(onPass).Get<Sprite>().color, Color::Gray());
    EXPECT_TRUE(ticketOf(onPass).IsEnabled());
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    ASSERT_TRUE(FunctionDao::Singleton().isEnableNewSubscription());
    UserDao::subscriptionContinuedMonths = 0;
    auto& noPass = GstoryExchangePopup::Show(kStoryOnPass);
    RunSeconds(1);
    EXPECT_EQ(ticketOf(noPass).Get<Sprite>().color, Color::Gray());
    EXPECT_FALSE(ticketOf(noPass).IsEnabled());
}
