#include "app/economy/ticket/BeginnerTicketUsePopup.h"

#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "framework/store/TXPermanentData.h"
#include "tests/app/core/CoreTest.h"

class BeginnerTicketUsePopupTest : public CoreTest {
protected:
    BeginnerTicketUsePopupTest() {
        service.Command("set tutorialsDone true");
        service.Command("clock set 1799323200");
        RegisterReader();
        service.Command(R"(set beginnerTicket {"held":5,"expiresAt":1799325900})");
        Await(MasterDao::Using(false));
    }
};

// While an unlimited ticket runs, the beginner's cannot be used: the notice says so, and its one button closes the
// notice alone, so that the ticket is still offered beneath it. Nothing is spent or remembered.
TEST_F(BeginnerTicketUsePopupTest, TheNoticeOfARunningTicketClosesAloneAndSpendsNothing) {
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BEGINNER_TICKET_FIRST_IMAGE_FLAG, "1");
    service.Command("set unlimitedTicket.usedAt 1799323100");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    auto& popup = CommonPopupManager::ShowPopup<BeginnerTicketUsePopup>("Prefabs/Popup/BeginnerTicketUsePopup");
    popup.ShowPopup(BeginnerTicketUsePopup::POPUP_MODE::HORIZONTAL, 0);
    RunSeconds(1);
    Tap(popup.GetNode().Find("HorizontalPanel/MainPanel/UseButton"));
    EXPECT_THAT(ShownMessage(), testing::StartsWith("You are currently using Unlimited Reading Time."));
    Press("OK");
    RunSeconds(2);
    EXPECT_EQ(CommonPopupManager::TopPopup(), &popup.GetNode());
    EXPECT_TRUE(service.Calls("/api/post_exchange_item_api.php").empty());
    EXPECT_FALSE(BeginnerTicketUsePopup::CheckUseBeginnerTicket());
}
