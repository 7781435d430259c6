/*
 * Checks the title list of an unlimited ticket: the naming and sorting of its entries, the
 * countdown beside them, and what happens when the ticket ends while the list is open. Each test
 * sets the time of use on the service before opening the popup, because the fixture only registers
 * the reader and loads the master data. The countdown is compared with the times in the ticket the
 * service sent, and the end is noticed through a later call, which closes the lists and brings up
 * the notice.
 */
#include "app/core/SessionData.h"
#include "app/core/widgets/TimeReleaseCountDown.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyKeys.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/ticket/TicketEndNotice.h"
#include "app/economy/ticket/UnlimitedTicketPopup.h"
#include "app/economy/ticket/UnlimitedTicketTitlePopup.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/data/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

namespace {

class UnlimitedTicketTitlePopupTest : public CoreTest {
protected:
    UnlimitedTicketTitlePopupTest() {
        RegisterReader();
        Await(MasterDao::Using(false));
    }
};

TEST_F(UnlimitedTicketTitlePopupTest, TitlesAreNamedByTheirPlaceAndTheSortRenamesThemBack) {
    service.Command("set unlimitedTicket.usedAt " + std::to_string(Clock::UnixMilliseconds() / 1000 - 600));
    const int first = MasterDao::mTitleDao.GetDtoList()[0]->titleId;
    const int second = MasterDao::mTitleDao.GetDtoList()[1]->titleId;
    // The id 99999 in the middle yields no entry but still takes up place 1, so the titles around
    // it are named "000" and "002".
    service.Command("fail /api/get_unlimited_ticket_title_list_api.php patch m_title_id_list [" +
                    std::to_string(first) + ",99999," + std::to_string(second) + "]");
    auto& popup = CommonPopupManager::ShowPopup<UnlimitedTicketTitlePopup>(KestleConfig::POPUP_UNILIMITED_TICKET_TITLE);
    popup.ShowUnlimitedTicketTitlePopup(1);
    RunSeconds(2);
    auto names = [&] {
        std::vector<std::string> all;
        for (Node* entry : popup.Find("ScrollPanel/TitleGrid").Children()) all.push_back(entry->name);
        return all;
    };
    EXPECT_THAT(names(), testing::ElementsAre("000", "002"));
    EXPECT_EQ(popup.Find<Label>("SortPullDownBase/SortPullDown/Label").Text(), "Oldest");
    EXPECT_EQ(popup.Find<Label>("TitleLabel").Text(), "1 Hour Unlimited Reading");
    popup.Find<Button>("SortPullDownBase/SortPullDown").onTap();
    // Newest first names an entry 999 minus its place: 999 - 0 and 999 - 2. The children keep
    // their order in the grid and only their names change, so a second tap restores the old names.
    EXPECT_THAT(names(), testing::ElementsAre("999", "997"));
    EXPECT_EQ(popup.Find<Label>("SortPullDownBase/SortPullDown/Label").Text(), "Newest");
    popup.Find<Button>("SortPullDownBase/SortPullDown").onTap();
    EXPECT_THAT(names(), testing::ElementsAre("000", "002"));
    EXPECT_EQ(popup.Find<Label>("SortPullDownBase/SortPullDown/Label").Text(), "Oldest");
}

TEST_F(UnlimitedTicketTitlePopupTest, TheCountShowsTheWholeSecondsLeftAsTheyStand) {
    // Days are folded into the hours: 2 * 24 + 3 = 51.
    EXPECT_EQ(TimeReleaseCountDown::ToText(TimeSpan::FromSeconds(2 * 86400 + 3 * 3600 + 4 * 60 + 5)), "51:04:05");
    service.Command("set unlimitedTicket.usedAt " + std::to_string(Clock::UnixMilliseconds() / 1000 - 600));
    // At five frames a second each frame lasts 0.2 s, which the frame counts below rely on.
    Clock::SetFrameRate(5);
    auto& popup = CommonPopupManager::ShowPopup<UnlimitedTicketTitlePopup>(KestleConfig::POPUP_UNILIMITED_TICKET_TITLE);
    popup.ShowUnlimitedTicketTitlePopup(1);
    ASSERT_TRUE(RunUntil([] { return UserDao::unlimitedTicketInfo != nullptr; }, 5));
    auto& label = popup.Find<Label>("Clock/UnlimitedTicketLabel");
    // The label reads "00:00:00" until the count has started, so its first real value is awaited
    // before anything is compared.
    ASSERT_TRUE(RunUntil([&] { return label.PlainText() != "00:00:00"; }, 5));
    const auto ticket = UserDao::unlimitedTicketInfo;
    // The time left comes from the ticket's own two times, so the expected text does not depend on
    // how long the call took.
    const auto left = *DateTime::TryParse(ticket->limitTime) - *DateTime::TryParse(ticket->nowTime);
    EXPECT_EQ(label.PlainText(), TimeReleaseCountDown::ToText(left));
    RunFrames(2);  // 0.4 s on, the whole seconds left are one fewer
    // Parts of a second are cut off, not rounded: with 3000 s at the start, 2999.6 s are left and
    // 2999 are shown. After six frames in all it is 2998.8 s, shown as 2998.
    EXPECT_EQ(label.PlainText(), TimeReleaseCountDown::ToText(left - TimeSpan::FromSeconds(1)));
    RunFrames(4);  // 1.2 s
    EXPECT_EQ(label.PlainText(), TimeReleaseCountDown::ToText(left - TimeSpan::FromSeconds(2)));

    // Set up again on a ticket already past its end: the earlier count stops, the label stays at nought.
    struct Reopened : UnlimitedTicketTitlePopup {
        using TicketListPopup::StartCountDown;
    };
    UnlimitedTicketInfoDto past = *ticket;
    // The limit lies an hour before the present, so the difference is negative and must still show
    // as nought.
    past.limitTime = "2027-01-01 11:00:00";
    past.nowTime = "2027-01-01 12:00:00";
    // The using declaration in Reopened makes StartCountDown accessible by that name, while the
    // member pointer keeps the type of TicketListPopup and can so be called on this popup, which
    // is no Reopened.
    UserDao::unlimitedTicketInfo = past;
    (popup.*(&Reopened::StartCountDown))();
    // Six frames are 1.2 s, long enough for an earlier count still running to write its own time
    // over the label.
    RunFrames(6);
    EXPECT_EQ(label.PlainText(), "00:00:00");
}

TEST_F(UnlimitedTicketTitlePopupTest, AnEndedTicketClosesBothListsAndSaysHowLongItRan) {
    TimedTicketDto ticket;
    // The interval is in hours: 24 is told as 24:00:00 and 1 as 01:00:00.
    ticket.limitTimeInterval = 24;
    ticket.ticketName = "24h Pass";
    EXPECT_EQ(TicketEndNotice::TimeOverText(ticket),
              "[0e1438]It's been 24:00:00, so\n[ce5396]24h Pass\n[0e1438]has ended.");
    ticket.limitTimeInterval = 1;
    // The first 30 characters are the colour code and the sentence up to "so", which leaves out
    // the ticket's name.
    EXPECT_EQ(TicketEndNotice::TimeOverText(ticket).substr(0, 30), "[0e1438]It's been 01:00:00, so");

    service.Command("set unlimitedTicket.usedAt " + std::to_string(Clock::UnixMilliseconds() / 1000 - 600));
    auto& titles =
        CommonPopupManager::ShowPopup<UnlimitedTicketTitlePopup>(KestleConfig::POPUP_UNILIMITED_TICKET_TITLE);
    titles.ShowUnlimitedTicketTitlePopup(1);
    RunSeconds(2);
    // Moved far into the past only after the list has loaded, so the ticket ends on the service
    // while the popup still takes it for running.
    service.Command("set unlimitedTicket.usedAt 1000");
    const int title = MasterDao::mTitleDao.GetDtoList()[0]->titleId;
    (void)title;
    // Opening the first title asks for its stories, and through this the client learns that the
    // ticket has ended.
    titles.Find("ScrollPanel/TitleGrid").Child(0).Find<Button>("Button").onTap();
    RunSeconds(2);
    ASSERT_TRUE(UserDao::unlimitedTicketInfo);
    EXPECT_EQ(UserDao::unlimitedTicketInfo->ticketUseStatus, 2);
    EXPECT_FALSE(service.Calls("/api/get_unlimited_ticket_story_list_api.php").empty());
    // Neither list may stay behind the notice, whether the stories just asked for or the titles
    // they were opened from.
    EXPECT_FALSE(Scene::FindComponent<UnlimitedTicketPopup>());
    EXPECT_FALSE(Scene::FindComponent<UnlimitedTicketTitlePopup>());
    EXPECT_THAT(Buttons(), testing::ElementsAre("Read More", "Close"));
    Press("Close");
    EXPECT_EQ(ShownMessage(), "Did you have a good time reading?\n\nPlease continue to enjoy playing\nAmberwick.");
}

}  // namespace
