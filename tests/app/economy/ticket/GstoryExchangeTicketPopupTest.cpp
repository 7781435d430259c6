#include "app/economy/unlock/GstoryExchangeTicketPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"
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
