// The campaign and gift data against the local service, and the orders the campaign lists are built in.
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/CampaignTitleListDao.h"
#include "app/data/MasterDao.h"
#include "app/shell/ShellKeys.h"
#include "app/shell/campaign/CampaignMessage.h"
#include "app/shell/campaign/CampaignPopups.h"
#include "app/shell/campaign/GiftDao.h"
#include "app/shell/movie/AppealMovieManager.h"
#include "framework/account/TXUserRegisterUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"
#include "platform/io/Settings.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ServiceEnd.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

// Gives each test a newly registered user on a local service. The DAOs hold their data in static
// members, which outlive a test, so the constructor clears the campaign data before the test's
// body starts. A test then either fills the campaign dictionary by hand with Row or loads it
// through the service, whose replies it can alter by command.
class CampaignsTest : public SceneTest {
protected:
    CampaignsTest() {
        service.LoadSettings();
        // The user is registered before its data is asked for. The service already exists at this
        // point, since members are built before the constructor's body runs.
        Await(Tarnix::TXUserRegisterUtility::StartRegister([](auto&&...) {}));
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
        // Reset makes the next Using load again instead of relying on an earlier test's load. The
        // dictionary is dropped as well, so that no earlier test's campaigns are listed.
        CampaignTitleListDao::Reset();
        CampaignTitleListDao::campaignDataDic.reset();
    }

    // Builds a campaign row with the parts that the lists depend on. The id comes from the title
    // and the flags: Row(3, 1, 1) gets 32 and Row(3, 0, 1) gets 31, while two rows of one title
    // with equal flags share an id, as title 1's do with 11. The all-zero default date marks a
    // campaign that has not been received.
    static CampaignTitleListDto Row(int titleId, int enable, int release, std::string start, std::string end,
                                    std::string got = "0000-00-00 00:00:00") {
        return {.campaignId = titleId * 10 + enable + release,
                .titleId = titleId,
                .name = "c",
                .enableFlag = enable,
                .releaseFlag = release,
                .startDate = std::move(start),
                .endDate = std::move(end),
                .getDate = std::move(got)};
    }

    size_t Calls(const std::string& path) { return service.Calls(path).size(); }

    Service service{dataDir.path / "service"};
};

// Fills the dictionary by hand, so the lists are checked without a load. Titles 1 and 2 are
// running, title 3 has been received twice, and title 4 is neither running nor received.
TEST_F(CampaignsTest, TitlesAreDatedByTheirRunningCampaignsAndTheirReceivedOnes) {
    // With no dictionary there is no list at all, which differs from a list without titles; the
    // fixture has just dropped the dictionary.
    EXPECT_FALSE(CampaignTitleListDao::GetCurrentTitleList(0));
    CampaignTitleListDao::CampaignDataDic() = {
        {1,
         {Row(1, 1, 0, "2027-03-01 00:00:00", "2027-06-30 00:00:00"),
          Row(1, 1, 0, "2027-02-01 00:00:00", "2027-05-31 00:00:00")}},
        {2, {Row(2, 1, 0, "2027-01-01 00:00:00", "2027-04-30 00:00:00")}},
        // Received, or not running: in neither list of running campaigns.
        {3,
         {Row(3, 1, 1, "2027-01-01 00:00:00", "2027-01-31 00:00:00", "2027-01-05 10:00:00"),
          Row(3, 0, 1, "2026-01-01 00:00:00", "2026-01-31 00:00:00", "2026-01-09 10:00:00")}},
        {4, {Row(4, 0, 0, "2027-01-01 00:00:00", "2027-01-31 00:00:00")}},
    };
    // Argument 0 dates a title by its start. Title 1 has two running campaigns and gets the later
    // start, 2027-03-01 rather than 2027-02-01.
    EXPECT_THAT(*CampaignTitleListDao::GetCurrentTitleList(0),
                ElementsAre(Pair(1, "2027-03-01 00:00:00"), Pair(2, "2027-01-01 00:00:00")));
    // Argument 1 dates a title by its end, and here title 1 gets the earlier one, 2027-05-31
    // rather than 2027-06-30. The two dates of a title can thus come from different campaigns.
    EXPECT_THAT(*CampaignTitleListDao::GetCurrentTitleList(1),
                ElementsAre(Pair(1, "2027-05-31 00:00:00"), Pair(2, "2027-04-30 00:00:00")));
    // Received campaigns are dated by when they were received, and title 3 gets the later of its
    // two dates, 2027-01-05. The row whose enable flag is 0 does not keep the title out.
    EXPECT_THAT(CampaignTitleListDao::GetHistoryTitleList(), ElementsAre(Pair(3, "2027-01-05 10:00:00")));
    // Asked for by title, the row of title 4 is returned although neither dated list names the
    // title. An unknown title gives an empty list.
    EXPECT_EQ(CampaignTitleListDao::GetDtoCurrentList(4).size(), 1u);
    EXPECT_TRUE(CampaignTitleListDao::GetDtoCurrentList(9).empty());
}

// Steps two loads by turns, so that the second starts while the first is still waiting for its
// reply, and then counts the requests that reached the service.
TEST_F(CampaignsTest, ALoadThatStartsWhileAnotherRunsWaitsForItAndLoadsNothing) {
    // Gives the user two of coupon 1, the count that is read back below.
    service.Command("set coupons.1 2");
    TaskStepper first(CampaignTitleListDao::Using());
    TaskStepper second(CampaignTitleListDao::Using());
    ASSERT_TRUE(RunUntil([&] {
        // Both steps are taken before their results are combined. Written inside the && itself,
        // the second load would not be stepped until the first had ended, and the two would never
        // overlap.
        const bool firstEnded = !first.Step(), secondEnded = !second.Step();
        return firstEnded && secondEnded;
    }));
    EXPECT_EQ(Calls("/api/get_campaign_title_api.php"), 1u);
    EXPECT_TRUE(CampaignTitleListDao::isDone);
    EXPECT_THAT(CampaignTitleListDao::CampaignDataDic().Keys(), testing::Contains(1));
    EXPECT_TRUE(CampaignTitleListDao::ustockLatestDate);

    // A coupon without a start counts from now; one that never ends has not expired.
    const CouponListDto* coupon = CampaignTitleListDao::GetDto(1);
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->count, 2);
    EXPECT_NE(coupon->startDate, "0000-00-00 00:00:00");
    EXPECT_FALSE(coupon->expiredFlag);
    EXPECT_FALSE(CampaignTitleListDao::GetDto(2));

    // A finished load is kept: another Using leaves the count at 1, and only after Reset does it
    // send the second request.
    Await(CampaignTitleListDao::Using());
    EXPECT_EQ(Calls("/api/get_campaign_title_api.php"), 1u);
    CampaignTitleListDao::Reset();
    Await(CampaignTitleListDao::Using());
    EXPECT_EQ(Calls("/api/get_campaign_title_api.php"), 2u);
}

// The outcome of a gift call lives in static fields, so each call has to put back what the one
// before it left there. The calls here alternate between receiving a gift and merely asking for
// the list.
TEST_F(CampaignsTest, AGiftCallReportsOnlyItsOwnOutcome) {
    ASSERT_TRUE(Await(GiftDao::Using({{"u_stock_id", "1"}})));
    EXPECT_EQ(GiftDao::giftsAcquiredStatus, GiftDao::STATUS_RECEIVED);
    EXPECT_EQ(GiftDao::acquiredPointsCount, 30);
    ASSERT_EQ(GiftDao::giftBoxPopupList.size(), 1u);

    // An empty id receives nothing, so the status and the 30 points of the call before are
    // cleared, while the list still holds its one gift.
    ASSERT_TRUE(Await(GiftDao::Using({{"u_stock_id", ""}})));
    EXPECT_EQ(GiftDao::giftsAcquiredStatus, GiftDao::STATUS_NONE);
    EXPECT_EQ(GiftDao::acquiredPointsCount, 0);
    EXPECT_EQ(GiftDao::giftBoxPopupList.size(), 1u);

    // A reply that tells of no hand-over, after one that did, shows no receipt again.
    ASSERT_TRUE(Await(GiftDao::Using({{"u_stock_id", std::to_string(GiftDao::giftBoxPopupList[0].uStockId)}})));
    ASSERT_EQ(GiftDao::giftsAcquiredStatus, GiftDao::STATUS_RECEIVED);
    // A patch that names a key without a value takes the key out of the reply, here for one call.
    // The status must then fall back to STATUS_NONE instead of staying at the STATUS_RECEIVED just
    // checked.
    service.Command("fail /api/stock_receive_api.php patch gifts_acquired_status times 1");
    Await(GiftDao::Using({{"u_stock_id", ""}}));
    EXPECT_EQ(GiftDao::giftsAcquiredStatus, GiftDao::STATUS_NONE);
}

// A gift without one of its keys ends the list after the gifts before it; the error is logged once, with its trace.
TEST_F(CampaignsTest, AFaultyGiftEndsTheListThereAndIsLoggedWithItsTrace) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    // The second gift lacks send_info, so only the first can be read completely.
    const char* gifts = R"([{"u_stock_id": 1, "receive_end_date": "2027-02-01 00:00:00", "item_type": 1,
        "icon_file_path": "", "item_name": "50 Coins", "send_info": "x"},
        {"u_stock_id": 2, "receive_end_date": "2027-02-01 00:00:00", "item_type": 1, "icon_file_path": "",
        "item_name": "50 Coins"}])";
    service.Command(std::string("fail /api/stock_receive_api.php patch gift_box_list ") + Json::Parse(gifts).Dump() +
                    " times 1");
    testing::internal::CaptureStderr();
    Await(GiftDao::Using({{"u_stock_id", ""}}));
    const std::string log = testing::internal::GetCapturedStderr();
    // The call still counts as done, unlike a campaign load, which a faulty row leaves unloaded.
    EXPECT_TRUE(GiftDao::isDone);
    ASSERT_EQ(GiftDao::giftBoxPopupList.size(), 1u);
    EXPECT_EQ(GiftDao::giftBoxPopupList[0].uStockId, 1);
    const size_t error = log.find("error: ギフトボックスデータ取得失敗（インターフェースが異なる）\n");
    ASSERT_NE(error, std::string::npos) << log;
    // The search starts one character past the line just found, so it finds any further error
    // logged after it. The exception is looked for from the same line on, which fixes the order of
    // the two.
    EXPECT_EQ(log.find("error: ", error + 1), std::string::npos) << log;
    EXPECT_NE(log.find("exception: \"send_info\" is missing", error), std::string::npos) << log;
}

// Of two titles of one date, the earliest-first order keeps the list's order and the newest-first order turns it.
TEST_F(CampaignsTest, TheNewestFirstOrderIsTheEarliestFirstOneTurnedRound) {
    // Titles 1 and 3 share a date and title 2 is earlier. Earliest first gives 2, 1, 3, and
    // turning that round gives 3, 1, 2. A separate stable sort by descending date would give 1, 3,
    // 2 instead.
    TitleDates dates;
    dates.Set(1, "2026-01-02 00:00:00");
    dates.Set(2, "2026-01-01 00:00:00");
    dates.Set(3, "2026-01-02 00:00:00");
    // SortIndex maps a title to its position, and this turns the map into titles by position. A
    // position outside the list makes at() throw, which fails the test.
    const auto order = [](const OrderedMap<int, int>& positions) {
        std::vector<int> titles(positions.size());
        for (const auto& [title, position] : positions) titles.at(position) = title;
        return titles;
    };
    EXPECT_THAT(order(CampaignListPopup::SortIndex(dates, false)), ElementsAre(2, 1, 3));
    EXPECT_THAT(order(CampaignListPopup::SortIndex(dates, true)), ElementsAre(3, 1, 2));
}

// Only a list that the reply carries replaces the one shown; a null one empties it.
TEST_F(CampaignsTest, AGiftReplyWithoutItsListKeepsTheListItHad) {
    ASSERT_TRUE(Await(GiftDao::Using({{"u_stock_id", ""}})));
    const size_t gifts = GiftDao::giftBoxPopupList.size();
    // The list must hold something first, or a kept list could not be told from an emptied one.
    ASSERT_GT(gifts, 0u);

    service.Command("fail /api/stock_receive_api.php patch gift_box_list times 1");
    ASSERT_TRUE(Await(GiftDao::Using({{"u_stock_id", ""}})));
    EXPECT_EQ(GiftDao::giftBoxPopupList.size(), gifts);

    // A null value is not the same as a missing key: the list is emptied, and the call still ends
    // as done.
    service.Command("fail /api/stock_receive_api.php patch gift_box_list null times 1");
    ASSERT_TRUE(Await(GiftDao::Using({{"u_stock_id", ""}})));
    EXPECT_TRUE(GiftDao::giftBoxPopupList.empty());
    EXPECT_TRUE(GiftDao::isDone);
}

// A plain file name gets a path. The empty name, "..", an absolute path and names with a slash of
// either kind get none.
TEST_F(CampaignsTest, TheMovieIsKeptUnderItsPlainNameAndShownOnce) {
    EXPECT_TRUE(AppealMovieManager::DownloadPath("spring.mp4"));
    for (const char* name : {"", "../spring.mp4", "a/spring.mp4", "..\\spring.mp4", "/tmp/spring.mp4", ".."}) {
        EXPECT_FALSE(AppealMovieManager::DownloadPath(name)) << name;
    }
    using Tarnix::TXPermanentData::SetData;
    // The mark is stored under a key that ends in the movie's name, and of these values only "1"
    // counts as played.
    for (const auto& [mark, isPlayed] : {std::pair{"1", true}, {"0", false}, {"", false}}) {
        SetData("APPEAL_MOVIE_FLAG_spring.mp4", mark);
        EXPECT_EQ(AppealMovieManager::IsPlayed("spring.mp4"), isPlayed) << mark;
    }
}

}  // namespace

// The coupons read before a faulty one stay.
TEST_F(CampaignsTest, AReplyOfTheWrongShapeLeavesTheCallUnloaded) {
    // Doubled braces come out as single ones in the JSON. The caption is passed as a whole member
    // with its trailing comma, so an empty string drops the key and the object stays well formed.
    const auto coupon = [](int id, const std::string& end, const std::string& caption) {
        return Format(R"({{"m_get_item_id":{0},"count":1,"get_latest_date":"","name":"n",)"
                      R"("start_date":"2020-01-01 00:00:00","end_date":"{1}","coupon_type":1,{2}"image_url":""}})",
                      id, end, caption);
    };
    const std::string good = "9999-12-31 23:59:59", captioned = R"("caption":"c",)";
    // The second number is how many coupons remain after the failed load. An array in place of the
    // campaign object leaves none, and neither does a first coupon whose end is no date. In the
    // last case the third coupon has no caption, so the two before it stay.
    const std::pair<std::string, size_t> cases[] = {{"campaign_list []", 0},
                                                    {"coupon_list [" + coupon(1, "soon", captioned) + "]", 0},
                                                    {"coupon_list [" + coupon(1, good, captioned) + "," +
                                                         coupon(2, good, captioned) + "," + coupon(3, good, "") + "]",
                                                     2}};
    Settings::Set("DEVELOPMENT_BUILD", true);
    for (const auto& [change, kept] : cases) {
        SCOPED_TRACE(change);
        service.Command("fail /api/get_campaign_title_api.php patch " + change + " times 1");
        CampaignTitleListDao::Reset();
        testing::internal::CaptureStderr();
        Await(CampaignTitleListDao::Using());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(CampaignTitleListDao::isDone);
        EXPECT_EQ(CampaignTitleListDao::CouponDataDic().size(), kept);
        // The call's own line, and right after it what went wrong with its trace.
        EXPECT_THAT(log,
                    testing::HasSubstr("error: キャンペーンデータ取得失敗（インターフェースが異なる）\nexception: "));
        EXPECT_THAT(log, testing::HasSubstr("task static Task CampaignTitleListDao::Using()"));
    }

    // The reply is read in its own order: the gift box's date before a faulty row is taken, one after it is not.
    const std::string faulty = R"("coupon_list":[)" + coupon(1, good, "") + "]";
    // The order of these two cases matters. Reset leaves ustockLatestDate alone, so the second
    // case, whose own date comes after the faulty row and is not reached, must still show
    // 2027-01-01 from the first.
    const std::pair<std::string, std::string> orders[] = {
        {R"({"ustock_latest_date":"2027-01-01 00:00:00",)" + faulty + "}", "2027-01-01 00:00:00"},
        {"{" + faulty + R"(,"ustock_latest_date":"2027-02-02 00:00:00"})", "2027-01-01 00:00:00"}};
    for (const auto& [reply, date] : orders) {
        SCOPED_TRACE(reply);
        service.Command("fail /api/get_campaign_title_api.php patch . " + reply + " times 1");
        CampaignTitleListDao::Reset();
        Await(CampaignTitleListDao::Using());
        EXPECT_FALSE(CampaignTitleListDao::isDone);
        EXPECT_EQ(CampaignTitleListDao::ustockLatestDate, date);
    }
}

// Another order moves the titles, not the list: a reader who scrolled it stays where they were.
TEST_F(CampaignsTest, AChangeOfOrderLeavesTheListWhereTheReaderScrolledIt) {
    CampaignTitleListDao::CampaignDataDic() = {{1, {Row(1, 1, 0, "2027-03-01 00:00:00", "2027-06-30 00:00:00")}}};
    CampaignListPopup& popup = CampaignListPopup::Show();
    // Lets the popup build and place its list before the position is read.
    RunFrames(2);
    ScrollView& list = popup.Find<ScrollView>("ScrollPanel");
    const Vec2 scrolled = list.GetNode().position + Vec2(0, 40);
    list.MoveTo(scrolled);
    // Choosing a label sorts the titles by end date and also stores that order in the session, as
    // the last check shows.
    popup.Find<PullDownList>("SortPullDownBase/SortPullDown").SetValue(Message::CampaignNearofEndSelectLabel);
    RunFrames(1);
    EXPECT_EQ(list.GetNode().position, scrolled);
    EXPECT_EQ(SessionData::Get(SessionDataKey::CAMPAIGN_SELECT_TITLE_SORT, 1), CampaignListPopup::END_DATE);
}

// A stored order that is neither of the two leaves the titles as the campaigns list them, with nothing chosen.
TEST_F(CampaignsTest, TheTitlesFollowTheStoredOrderAndAnUnknownOneSortsNothing) {
    // Loads the master titles, which the next two lines index.
    Await(MasterDao::Using(false));
    const int early = MasterDao::mTitleDao.GetDtoList()[0]->titleId;  // starts in January, ends in April
    const int late = MasterDao::mTitleDao.GetDtoList()[1]->titleId;   // starts in March, ends in June
    // The early title runs from January to April and the late one from March to June. Newest start
    // first gives late, early; nearest end first gives early, late. The unknown order 5 keeps the
    // dictionary's early, late, so it differs from END_DATE only in the empty choice.
    const struct {
        int stored;
        std::vector<std::string> names;
        std::string chosen;
    } cases[] = {
        {CampaignListPopup::START_DATE, {std::to_string(late), std::to_string(early)}, "Newest"},
        {CampaignListPopup::END_DATE, {std::to_string(early), std::to_string(late)}, "List by date completed"},
        {5, {std::to_string(early), std::to_string(late)}, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        CampaignTitleListDao::CampaignDataDic() = {
            {early, {Row(early, 1, 0, "2027-01-01 00:00:00", "2027-04-30 00:00:00")}},
            {late, {Row(late, 1, 0, "2027-03-01 00:00:00", "2027-06-30 00:00:00")}}};
        // Stored before the popup is shown, because the popup takes its order from the session.
        SessionData::Set(SessionDataKey::CAMPAIGN_SELECT_TITLE_SORT, row.stored);
        CampaignListPopup& popup = CampaignListPopup::Show();
        RunFrames(2);
        std::vector<std::string> names;
        const auto buttons = popup.Find("ScrollPanel/TitleGrid").Children();
        for (Node* button : buttons) names.push_back(button->name);
        EXPECT_EQ(names, row.names);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_NE(buttons[0]->position, buttons[1]->position);  // laid out in either case
        EXPECT_EQ(popup.Find<PullDownList>("SortPullDownBase/SortPullDown").Value(), row.chosen);
        // Showing the popup must not replace the stored order, not even the unknown 5.
        EXPECT_EQ(SessionData::Get(SessionDataKey::CAMPAIGN_SELECT_TITLE_SORT, 1), row.stored);
        // Closes this popup and gives it two frames to go before the next case shows one with
        // another order.
        popup.OnCloseButton();
        RunFrames(2);
    }
}
