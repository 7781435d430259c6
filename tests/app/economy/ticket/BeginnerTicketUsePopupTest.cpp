/*
 * Drives the beginner's ticket popup from opening to outcome, against a service whose state and
 * faults are set by text commands. Each test loads the reader through the user call, opens the
 * popup, lets time run and taps its buttons. The outcome is then read from the popup stack, from
 * the calls the service received, and from the client's own state in UserDao, SessionData and the
 * stored picture flag. That flag decides whether the picture or the ticket is seen first, so tests
 * concerned with the ticket alone set it before opening.
 */
#include "app/economy/ticket/BeginnerTicketUsePopup.h"

#include "app/core/SessionData.h"
#include "app/core/SessionDataKey.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/ui/Sprite.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

class BeginnerTicketUsePopupTest : public CoreTest {
protected:
    BeginnerTicketUsePopupTest() {
        service.Command("set tutorialsDone true");
        // The clock is set to a known second so that the remaining time can be checked as text:
        // the ticket below expires 1799325900 - 1799323200 = 2700 seconds later, told as 0 hours
        // and 45 minutes.
        service.Command("clock set 1799323200");
        RegisterReader();
        service.Command(R"(set beginnerTicket {"held":5,"expiresAt":1799325900})");
        Await(MasterDao::Using(false));
    }
};

// While an unlimited ticket runs, the beginner's cannot be used: the notice says so, and its one button closes the
// notice alone, so that the ticket is still offered beneath it. Nothing is spent or remembered.
TEST_F(BeginnerTicketUsePopupTest, TheNoticeOfARunningTicketClosesAloneAndSpendsNothing) {
    // With this flag at "1" the popup opens on MainPanel, whose button is tapped below; without it
    // ImagePanel would be in front.
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BEGINNER_TICKET_FIRST_IMAGE_FLAG, "1");
    // Used 100 seconds before the fixture's clock, so the unlimited ticket is still running when
    // the popup opens. The user call follows, so that its reply can tell of it.
    service.Command("set unlimitedTicket.usedAt 1799323100");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    auto& popup = CommonPopupManager::ShowPopup<BeginnerTicketUsePopup>("Prefabs/Popup/BeginnerTicketUsePopup");
    popup.ShowPopup(BeginnerTicketUsePopup::POPUP_MODE::HORIZONTAL, 0);
    RunSeconds(1);
    Tap(popup.GetNode().Find("HorizontalPanel/MainPanel/UseButton"));
    EXPECT_THAT(ShownMessage(), testing::StartsWith("You are currently using Unlimited Reading Time."));
    Press("OK");
    RunSeconds(2);
    // Comparing the nodes shows that this very popup is on top again, not merely that some popup
    // is open.
    EXPECT_EQ(CommonPopupManager::TopPopup(), &popup.GetNode());
    EXPECT_TRUE(service.Calls("/api/post_exchange_item_api.php").empty());
    EXPECT_FALSE(BeginnerTicketUsePopup::CheckUseBeginnerTicket());
}

// The first time after a chapter, the picture comes before the ticket, and passing it shows the ticket in the same
// popup. Using it spends the reader's own ticket, whatever the opener named, and goes on to the next chapter.
TEST_F(BeginnerTicketUsePopupTest, ThePictureLeadsToTheTicketWhichIsSpentAndTheNextChapterRead) {
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    ASSERT_TRUE(UserDao::beginnerTicketData);
    // Kept as a copy, because a successful spend clears beginnerTicketData, as the end of this
    // test checks.
    const int own = UserDao::beginnerTicketData->mGetItemId;
    // Were the reader's own id 77 as well, the check of the id sent could not tell it from the
    // number the opener passes.
    ASSERT_NE(own, 77);
    // The chapter to go on to: using the ticket must hand this id over to STORY_SCENARIO_ID.
    SessionData::Set(SCENARIO_ID, 5203);
    auto& popup = CommonPopupManager::ShowPopup<BeginnerTicketUsePopup>("Prefabs/Popup/BeginnerTicketUsePopup");
    popup.ShowPopup(BeginnerTicketUsePopup::POPUP_MODE::HORIZONTAL, 77);
    RunSeconds(1);
    Node& frame = popup.GetNode().Find("HorizontalPanel");
    EXPECT_TRUE(frame.IsActive());
    EXPECT_TRUE(frame.Find("ImagePanel").IsActive());
    EXPECT_FALSE(frame.Find("MainPanel").IsActive());
    EXPECT_EQ(frame.Find<Sprite>("ImagePanel/Image").SpriteName(), "unlimited_beginner_lp_en");
    EXPECT_EQ(frame.Find<Label>("ImagePanel/Button/Label").Text(), "Continue");

    Tap(frame.Find("ImagePanel/Button"));
    RunSeconds(1);
    // The flag is stored as soon as the picture is passed, before the ticket is used, so a reader
    // who then puts the ticket off does not meet the picture again.
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::BEGINNER_TICKET_FIRST_IMAGE_FLAG), "1");
    EXPECT_EQ(CommonPopupManager::TopPopup(), &popup.GetNode());
    EXPECT_FALSE(frame.Find("ImagePanel").IsActive());
    Node& main = frame.Find("MainPanel");
    EXPECT_TRUE(main.IsActive());
    EXPECT_EQ(main.Find<Label>("Card/MainLabel").Text(),
              "[ff0000]Read any story FREE\nfor 1 hour [0e1438]after using your ticket!");
    EXPECT_EQ(main.Find<Label>("Card/LimitLabel").Text(), "[0e1438]Expires in\n[ff0000]0 hours and 45 minutes.");
    EXPECT_EQ(main.Find<Label>("UseButton/Label").Text(), "Use Now to read the rest.");
    EXPECT_EQ(main.Find<Label>("CancelButton/Label").Text(), "Use Later");
    EXPECT_EQ(main.Find<Label>("Notice").Text(), "(Found in HOME > Present > Coupon)");

    Tap(main.Find("UseButton"));
    // The checks below describe a completed spend, so the test stops here if the story does not
    // open.
    ASSERT_TRUE(Reaches(SceneName::StoryScene));
    const auto calls = service.Calls("/api/post_exchange_item_api.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["params"]["ticket_m_get_item_id"].ToInt(), own);
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 5203);
    EXPECT_FALSE(UserDao::beginnerTicketData);
    // The same query stays false after a refused or failed spend, so it tells a completed one from
    // a mere attempt.
    EXPECT_TRUE(BeginnerTicketUsePopup::CheckUseBeginnerTicket());
}

// Once the picture was passed, the ticket shows at once; "Use Later" closes it, spending nothing.
TEST_F(BeginnerTicketUsePopupTest, UseLaterClosesTheTicketOnceAndTheOpenerHearsOfIt) {
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BEGINNER_TICKET_FIRST_IMAGE_FLAG, "1");
    int closes = 0;
    // Whatever was on top before opening is noted, so the end of the test can show that exactly
    // one popup went away.
    const Node* below = CommonPopupManager::TopPopup();
    auto& popup = CommonPopupManager::ShowPopup<BeginnerTicketUsePopup>("Prefabs/Popup/BeginnerTicketUsePopup",
                                                                        [&] { ++closes; });
    popup.ShowPopup(BeginnerTicketUsePopup::POPUP_MODE::HORIZONTAL, 77);
    RunSeconds(1);
    EXPECT_TRUE(popup.GetNode().Find("HorizontalPanel/MainPanel").IsActive());
    EXPECT_FALSE(popup.GetNode().Find("HorizontalPanel/ImagePanel").IsActive());
    Tap(popup.GetNode().Find("HorizontalPanel/MainPanel/CancelButton"));
    RunSeconds(1);
    // Exactly one: nought would leave the opener waiting, and two would run its callback twice for
    // a single tap.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(CommonPopupManager::TopPopup(), below);
    EXPECT_TRUE(service.Calls("/api/post_exchange_item_api.php").empty());
}

// A spend that failed is not remembered as done: the reader is told, keeps her ticket and stays where she was.
TEST_F(BeginnerTicketUsePopupTest, AFailedSpendIsToldAndRemembersNothing) {
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BEGINNER_TICKET_FIRST_IMAGE_FLAG, "1");
    // One call to this path fails with HTTP 500; the user call above has already succeeded, so the
    // ticket is there to be kept.
    service.Command("fail /api/post_exchange_item_api.php http 500 times 1");
    auto& popup = CommonPopupManager::ShowPopup<BeginnerTicketUsePopup>("Prefabs/Popup/BeginnerTicketUsePopup");
    popup.ShowPopup(BeginnerTicketUsePopup::POPUP_MODE::HORIZONTAL, 0);
    RunSeconds(1);
    Tap(popup.GetNode().Find("HorizontalPanel/MainPanel/UseButton"));
    RunSeconds(2);
    // Only the presence of a message is checked, so its wording may change without breaking this
    // test.
    EXPECT_FALSE(ShownMessage().empty());
    EXPECT_FALSE(BeginnerTicketUsePopup::CheckUseBeginnerTicket());
    EXPECT_TRUE(UserDao::beginnerTicketData);
    EXPECT_FALSE(IsRunningScene(SceneName::StoryScene));
}

// A second tap while the spend is on its way spends nothing more.
TEST_F(BeginnerTicketUsePopupTest, ASecondTapWhileSpendingSpendsNoSecondTicket) {
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    Tarnix::TXPermanentData::SetData(PrefsDataKey::BEGINNER_TICKET_FIRST_IMAGE_FLAG, "1");
    SessionData::Set(SCENARIO_ID, 5203);
    auto& popup = CommonPopupManager::ShowPopup<BeginnerTicketUsePopup>("Prefabs/Popup/BeginnerTicketUsePopup");
    popup.ShowPopup(BeginnerTicketUsePopup::POPUP_MODE::HORIZONTAL, 0);
    RunSeconds(1);
    Node& use = popup.GetNode().Find("HorizontalPanel/MainPanel/UseButton");
    // The test does not wait for the spend between the two taps, so the popup must turn the second
    // away before the story opens.
    Tap(use);
    Tap(use);
    ASSERT_TRUE(Reaches(SceneName::StoryScene));
    EXPECT_EQ(service.Calls("/api/post_exchange_item_api.php").size(), 1u);
}
