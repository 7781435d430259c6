#include "app/economy/unlock/GstoryExchangeTicketPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/shop/ShopPopup.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

class GstoryExchangeTicketPopupTest : public CoreTest {
protected:
    GstoryExchangeTicketPopupTest() {
        service.Command("set pass.months 2");
        service.Command("set pass.tickets 3");
        RegisterReader();
        Await(MasterDao::Using(false));
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    }
};

// A used ticket is logged by its route and told with the tickets left; only once that message closes is the exchange
// complete, and the popup closes for the story now owned. A story had already is told alike, without log or completion;
// a month's limit is told as such.
TEST_F(GstoryExchangeTicketPopupTest, AUsedTicketCompletesTheExchangeOnlyOnceItsMessageCloses) {
    SessionData::Set(TAPLOG_BUY_ROUTE, 4);
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    const Ref<Node> popup(GstoryExchangeTicketPopup::Show(402).GetNode());
    RunSeconds(1);
    const auto text = [&](const char* label) { return popup->Find<Label>(label).PlainText(); };
    EXPECT_EQ(text("MessageLabel"), "Get with Monthly Access Pass?");
    EXPECT_EQ(text("TicketLabel"), "Remaining stories: 3");
    Press("Yes");
    EXPECT_EQ(ShownMessage(), "Story acquired. \nRemaining stories: 2");
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 0);
    const auto logged = service.Calls("/api/log_call_api.php");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["params"]["content"].ToString(), "BUY_ROUTE_EXCHANGE_TICKET : buy_route=4 : gstory_id=402");
    EXPECT_EQ(logged[0]["params"]["log_type"].ToInt(), 1);
    EXPECT_THAT(service.Calls("/api/event_log_api.php").back()["params"]["params"].ToString(),
                testing::HasSubstr("|item=402|"));
    Press("Yes");
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 1);
    RunSeconds(2);
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup()) << "closed for the story now owned";

    SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 0);
    service.Command("forget-calls");
    GstoryExchangeTicketPopup::Show(402);
    Press("Yes");
    EXPECT_EQ(ShownMessage(), "Story acquired. \nRemaining stories: 2");
    Press("Yes");
    EXPECT_TRUE(service.Calls("/api/log_call_api.php").empty());
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 0);

    service.Command("set pass.tickets 0");
    auto& refused = GstoryExchangeTicketPopup::Show(403);
    Press("Yes");
    EXPECT_EQ(ShownMessage(), "You cannot read any more stories with your Pass this month.");
    Press("Yes");
    EXPECT_EQ(CommonPopupManager::TopPopup(), &refused.GetNode());
    EXPECT_EQ(refused.Find<Label>("TicketLabel").PlainText(), "Remaining stories: 0");
}

// Without a pass the shop opens on its pass tab, and without a ticket the limit is told: neither asks the server.
TEST_F(GstoryExchangeTicketPopupTest, ANonMemberOrAnEmptyPassAsksNothing) {
    auto& popup = GstoryExchangeTicketPopup::Show(402);
    UserDao::subscriptionContinuedMonths = 0;
    Press("Yes");
    EXPECT_TRUE(Scene::FindComponent<ShopPopup>());
    EXPECT_EQ(SessionData::Get(SHOP_POPUP_TAB), ShopPopupTab::SUBSCRIBE);
    // The shop, and the web sale that may come over it.
    for (int popups = 0; popups < 3 && CommonPopupManager::TopPopup() != &popup.GetNode(); ++popups) {
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    ASSERT_EQ(CommonPopupManager::TopPopup(), &popup.GetNode());
    UserDao::subscriptionContinuedMonths = 2;
    UserDao::memberStoryTicket = 0;
    Press("Yes");
    EXPECT_EQ(ShownMessage(), "You cannot read any more stories with your Pass this month.");
    EXPECT_TRUE(service.Calls(KestleConfig::API_POST_TICKET_USE).empty());
}

// A story that the pass cannot buy is refused with one "OK" that closes the notice alone: the popup stays with the
// tickets the reply left, the story is not the reader's and nothing counts as an exchange.
TEST_F(GstoryExchangeTicketPopupTest, AStoryOffThePassIsRefusedAndThePopupStays) {
    SessionData::Set(TAPLOG_BUY_ROUTE, 4);
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    auto& popup = GstoryExchangeTicketPopup::Show(104);
    Press("Yes");
    EXPECT_EQ(ShownMessage(), "This story cannot be\npurchased with a Monthly Access Pass.");
    EXPECT_THAT(Buttons(), testing::ElementsAre("OK"));
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_TICKET_USE).size(), 1u);
    Press("OK");
    EXPECT_EQ(CommonPopupManager::TopPopup(), &popup.GetNode());
    EXPECT_EQ(popup.Find<Label>("TicketLabel").PlainText(), "Remaining stories: 3");
    EXPECT_FALSE(UserDao::isGstoryPurchase(104));
    EXPECT_EQ(SessionData::Get(CLEAR_POPUP_EXCHANGE_COMP_FLAG), 0);
    EXPECT_TRUE(service.Calls("/api/log_call_api.php").empty());
}

// A second tap on Close, as on a popup that has already closed itself for a story now owned, closes nothing more:
// not the popup below.
TEST_F(GstoryExchangeTicketPopupTest, APopupClosedOnceClosesNothingMore) {
    CommonPopupManager::ShowSmallPopupMessage("Below");
    auto& popup = GstoryExchangeTicketPopup::Show(402);
    RunSeconds(1);
    const Ref<Node> node(popup.GetNode());
    auto& close = popup.Find<TapArea>("CloseButton");
    close.onTap();
    ASSERT_TRUE(node);
    close.onTap();
    EXPECT_EQ(ShownMessage(), "Below");
}
