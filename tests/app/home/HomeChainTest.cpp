// The start of the home screen: the bonus cards and their counts, the panels' stored offer, and the first titles.
#include <set>

#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/home/onboarding/Onboarding.h"
#include "app/home/popups/HomeBonuses.h"
#include "app/home/popups/HomeChainMessage.h"
#include "app/home/popups/HomePopupChain.h"
#include "app/rewards/CountUpLabel.h"
#include "app/rewards/LoginBonusPopup.h"
#include "app/rewards/SeriesBonusPopup.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/host/HostRecord.h"
#include "platform/host/LocalNotifications.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "tests/app/core/CoreTest.h"
#include "tests/support/Gestures.h"

namespace {

using testing::ElementsAre;

// Holds the reader's state and two helpers for the tests of the home screen's first popups. The
// balances are static members of UserDao and the bonus lists static members of HomeDao, so each
// test sets what it depends on before it opens a popup. The numbers expected below build on the
// balances set here.
class HomeChainTest : public CoreTest {
protected:
    HomeChainTest() {
        // The first launch is behind the reader.
        UserDao::CheckCommonUserData(Json::Parse(
            R"({"common_user_data": {"u_tutorial": [{"title_id": 0, "tutorial_id": 1, "display_flag": 1}]}})"));
        // 130 free and 50 charged Coins make 180 in a card's header, which shows both together.
        // The tests lean on these figures: 180 is where a count ends when no earlier balances are
        // known, and 130 is also 100 + 10 + 20, what two login cards in a row leave.
        UserDao::freePoint = 130;
        UserDao::chargePoint = 50;
        UserDao::freeHeart = 5;
        UserDao::chargeHeart = 0;
    }

    // One login bonus in the form of the server's reply, giving only Coins. The count is the day
    // reached: with the default of 3 the tests look for the stamp in StampCell3. The same block
    // serves as an entry of mLoginBonusList and, through To, as the data of a single card.
    static Json LoginBonus(int coins, int count = 3) {
        return Json::Parse(R"({"login_bonus_list": {"1": 0, "2": 0, "3": 1, "4": 0, "5": 0, "6": 1, "7": 2},
            "get_login_bonus_info": {"get_login_count": )" +
                           std::to_string(count) + R"(, "bonus_type": 1, "display_type": 0, "add_point": )" +
                           std::to_string(coins) +
                           R"(, "add_heart": 0, "item_name": null, "image_file_name": "", "lot_image": "",
            "background_image": "", "text_image": "", "heart_image": ""}})");
    }

    // Looks the label up anew at each call, because closing one card can bring up the next, which
    // has a label of its own. A LoginBonusPopup must be open at the time of the call.
    static CountUpLabel& HeaderCoins() {
        return Scene::Find("PopupPanel")
            .FindBelow<LoginBonusPopup>()
            ->Find<CountUpLabel>("Balances/HeaderPointContainer/PointLabel");
    }
};

TEST_F(HomeChainTest, ACountUpLabelStepsByATenthAndLandsOnItsTarget) {
    Node& node = Layout::Parse(R"(<Label name="Count" component="CountUpLabel"/>)", "Count").Instantiate();
    auto& label = node.Get<CountUpLabel>();
    // Sets the start at once and the target as a running count, then notes the value after each
    // frame. The result holds the steps without the start, and is empty when start and target are
    // equal.
    const auto count = [&](int from, int to) {
        label.SetParam(from, false);
        label.SetParam(to, true);
        std::vector<int> shown;
        // The limit of 20 frames ends the loop even if the label never reaches its target; the
        // comparison of the lists then fails instead of the test hanging.
        while (label.CurrentParam() != to && shown.size() < 20) {
            RunFrames();
            shown.push_back(label.CurrentParam());
        }
        return shown;
    };
    // The step is a tenth of the distance and one more: 100 / 10 + 1 = 11. Nine steps reach 99,
    // and the tenth, which would give 110, is held at 100.
    EXPECT_THAT(count(0, 100), testing::ElementsAre(11, 22, 33, 44, 55, 66, 77, 88, 99, 100));
    // A tenth of a distance of 5 is 0 in whole numbers, so the extra one is what moves the label
    // at all, here by -1 a frame.
    EXPECT_THAT(count(100, 95), testing::ElementsAre(99, 98, 97, 96, 95));
    // The step is cut toward zero, not down: -11 a frame, not -12.
    EXPECT_THAT(count(0, -100), testing::ElementsAre(-11, -22, -33, -44, -55, -66, -77, -88, -99, -100));
    EXPECT_THAT(count(7, 7), testing::IsEmpty());
    // A count over no distance leaves a step of -1, not the -11 of the count before it.
    EXPECT_EQ(label.diff, -1);

    label.SetParam(0, false);
    label.SetParam(100, true);
    RunFrames(3);
    // Added while the label is still on its way, at 33 after three frames. The 5 goes onto the
    // target and not onto the value shown: 100 + 5 = 105, not 38.
    label.AddParam(5, true);
    EXPECT_EQ(label.afterParam, 105);
    RunFrames(30);
    EXPECT_EQ(label.CurrentParam(), 105);
}

TEST_F(HomeChainTest, TheStoredNextFreeStoryKeepsCommasInItsName) {
    // The first two commas and the last one divide the text, and all between them is the name. A
    // comma inside the address therefore moves the cut: the part before it joins the name and only
    // "b.png" is left as the image.
    const auto parsed = NextFreeStoryData::Parse("101,1012,Tea, Cake and Moonlight,https://host/img/a,b.png");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->gstoryId, 101);
    EXPECT_EQ(parsed->scenarioId, 1012);
    EXPECT_EQ(parsed->storyName, "Tea, Cake and Moonlight,https://host/img/a");
    EXPECT_EQ(parsed->storyImage, "b.png");
    // Four parts are needed, so fewer than three commas give no result. The last text has enough
    // parts, but its first is not a number.
    for (const char* bad : {"", "101", "101,1012", "101,1012,name", "x,1012,name,url"}) {
        EXPECT_FALSE(NextFreeStoryData::Parse(bad)) << bad;
    }
}

// With no start-up page left, the tail pushes its four popups in one frame: the favourites, the trial's end, the
// coupons received and the birthday coupons, so the last of them is seen first.
TEST_F(HomeChainTest, TheTailOfTheChainIsSeenNewestFirst) {
    RegisterReader();
    // The titles must be loaded first, since the favourite set below takes its id from the first
    // of them.
    Await(MasterDao::Using(false));
    HomeDao::isFavoriteTitlePopUpFlag = true;
    UserDao::titleFavoriteList.Set(MasterDao::mTitleDao.GetDtoList().at(0)->titleId, Json(1));
    HomeDao::trialEndHomePopupFlag = true;
    HomeDao::trialId = 77;
    UserDao::mGetCouponInfoList = {GetCouponInfoDto{.couponType = 1}};
    HomeDao::mBirthdayCouponList = {Json::Parse(
        R"({"m_get_item_id": 1, "coupon_type": 1, "condition_type": null, "coupon_name": "B", "count": 1})")};
    // An empty list, and not a missing one, stands for start-up pages that have all been seen, so
    // OpenPopup goes straight on to the tail.
    HomeDao::mStartupPopupDao.emplace().Read(Json::Array());
    Node& home = Node::Create("Home");
    home.Add<HomePopupChain>().OpenPopup();
    std::vector<std::string> seen;
    // Closing takes the topmost popup away and uncovers the one pushed before it, so the names are
    // collected in the reverse of the order of pushing.
    while (Node* top = CommonPopupManager::TopPopup()) {
        seen.push_back(top->name);
        CommonPopupManager::ClosePopup();
        // Also bounds the loop: if closing a coupon popup opened another, the test would stop here
        // at the fifth.
        ASSERT_LE(seen.size(), 4u) << "a coupon closed opens no further one";
    }
    // The two coupon popups share a name. By the order of pushing, the upper one is for the
    // birthday coupons and the lower one for the coupons received; the trial's end and the
    // favourites lie beneath.
    EXPECT_THAT(seen, ElementsAre("CouponGetPopup(Clone)", "CouponGetPopup(Clone)", "MyRoomStatusMessagePopup(Clone)",
                                  "FavoriteTitleListPopup(Clone)"));
    // Both lists are used up by the showing, so the same coupons are not there to be announced
    // again.
    EXPECT_TRUE(UserDao::mGetCouponInfoList.empty());
    EXPECT_TRUE(HomeDao::mBirthdayCouponList.empty());
}

TEST_F(HomeChainTest, TheFirstTitlesAreTheRecommendedOnesUnlessTheReaderHasTheirApps) {
    InstallCheckController::TitleList listed;
    for (int id : {1, 2, 3}) listed.Set(id, "scheme" + std::to_string(id));
    const std::map<int, int> display{{1, 1}, {2, 0}, {3, 1}};
    // The third argument of Classify names the titles whose apps are missing, not those that are
    // installed. The full list thus means that the reader has none of them, and the list with
    // title 2 alone means that the reader has two, 1 and 3.
    InstallCheckController::TitleList noneInstalled = listed, twoInstalled;
    twoInstalled.Set(2, "scheme2");

    // All three apps are missing, so the titles are recommended ones: 1 and 3, whose display value
    // is 1, without 2, whose value is 0.
    const auto recommended = SelectStoryTutorialPanel::Classify(listed, display, noneInstalled);
    EXPECT_FALSE(recommended.isPossesion);
    EXPECT_THAT(recommended.titleIds, testing::ElementsAre(1, 3));

    // With only title 2 missing, 1 and 3 are the reader's. The ids are the same as in the case
    // before, so isPossesion is what tells the two apart.
    const auto owned = SelectStoryTutorialPanel::Classify(listed, display, twoInstalled);
    EXPECT_TRUE(owned.isPossesion);
    EXPECT_THAT(owned.titleIds, testing::ElementsAre(1, 3));

    // No answer differs from an answer that all are missing: isPossesion is set, while the ids are
    // again the two with a display value of 1.
    const auto unanswered = SelectStoryTutorialPanel::Classify(listed, display, std::nullopt);
    EXPECT_TRUE(unanswered.isPossesion);
    EXPECT_THAT(unanswered.titleIds, testing::ElementsAre(1, 3));
}

// Below the reader's own titles, two to a row, the search stands 40 lower than the grid puts it, and a row lower
// after an odd number of titles.
TEST_F(HomeChainTest, BelowTheReadersOwnTitlesTheSearchStandsLowerStillAfterAnOddOne) {
    RegisterReader();
    // Collects the remainders of the title counts by 2. How many titles are asked about is not
    // fixed here, but leaving out none and then one gives one even and one odd count, and the last
    // check makes sure that both were met.
    std::set<std::size_t> counts;
    for (int missing : {0, 1}) {
        Node& panel = CommonPopupManager::ShowPopup(SelectStoryTutorialPanel::kPath);
        // The panel adds its InstallCheck node some time after it opens, and the answer can be
        // handed over only once the node is there.
        ASSERT_TRUE(RunUntil([&] { return panel.TryFind("InstallCheck") != nullptr; })) << ShownMessage();
        RunFrames(1);
        auto& check = panel.Find("InstallCheck").Get<InstallCheckController>();
        // Fewer titles without their apps than were asked about: the others are the reader's.
        InstallCheckController::TitleList without;
        for (const auto& [titleId, scheme] : check.SendTitleList) {
            if (static_cast<int>(without.size()) < missing) without.Set(titleId, scheme);
        }
        // Answers in place of the host, so the test decides which apps are missing. The two frames
        // after it let the panel build its grid from the answer.
        check.Callback(without);
        RunFrames(2);
        Node& grid = panel.Find("ScrollPosseionPanel/List/ScrollPanel/Grid");
        const std::size_t titles = check.SendTitleList.size() - without.size();
        counts.insert(titles % 2);
        // The height has to be read before Reposition, which puts the search back where the grid
        // alone would have it. The difference between the two readings is the extra lowering.
        const float lowered = grid.Find("ExperienceBackground").position.y;
        grid.Get<Arranger>().Reposition();
        // Lower means a smaller y. An even count gives the 40 alone; an odd one gives 200, which
        // is 40 and a row of 160.
        EXPECT_EQ(lowered, grid.Find("ExperienceBackground").position.y - (titles % 2 == 1 ? 200 : 40)) << titles;
        CommonPopupManager::ClosePopup();
        RunFrames(1);
    }
    EXPECT_EQ(counts.size(), 2u);
}

// Each card counts from what the one before it left; the last leaves the balance before them plus all they gave.
TEST_F(HomeChainTest, LoginCardsCountOnFromEachOtherAndLeaveTheBalanceThatTheyAddUpTo) {
    // The cards give 10 and 20 Coins, for the third and the fourth day.
    HomeDao::mLoginBonusList = {LoginBonus(10), LoginBonus(20, 4)};
    HomeDao::mLoginBonusSalesList.clear();
    // These balances, 100 + 50 = 150, are the start of the first card's count and take the place
    // of the 130 free Coins that the fixture set. The sum of the gains leads back to 130 at the
    // end.
    HomeDao::mBeforeStatus = Json::Parse(
        R"({"before_free_point": 100, "before_charge_point": 50, "before_free_heart": 5, "before_charge_heart": 0})");
    HomeDao::mStartupPopupDao.reset();
    Node& home = Node::Create("Home");
    home.Add<HomeBonuses>();
    home.Add<HomePopupChain>();
    home.Get<HomeBonuses>().CheckLoginBonus();
    RunSeconds(1);
    // After one second the count has not begun, so the header still shows the balance from before.
    EXPECT_EQ(HeaderCoins().CurrentParam(), 150);
    RunSeconds(4);
    EXPECT_EQ(HeaderCoins().CurrentParam(), 160);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    EXPECT_EQ(UserDao::freePoint, 110);
    // The header is now that of the second card. It starts from the 160 that the first one
    // reached, while freePoint holds 100 + 10 = 110, the free part alone.
    EXPECT_EQ(HeaderCoins().CurrentParam(), 160);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    // 110 + 20 = 130. The hearts stay at 5, as neither card gives one.
    EXPECT_EQ(UserDao::freePoint, 130);
    EXPECT_EQ(UserDao::freeHeart, 5);
}

// Each series' reminders are called off and then booked again, one per tag; a delay of 0 books none.
TEST_F(HomeChainTest, EachSeriesRemindersAreCalledOffThenBookedOncePerTag) {
    // The two series have different ids and delays, so a tag or a time taken from the wrong one
    // shows. The returning reader's series has two delays, and the first of them is 0.
    HomeDao::mBeginnerLoginBonusList = {Json::Parse(R"({"bonus_info": {"beginner_login_bonus_series_id": 5,
        "get_login_count": 2, "remind_push_time": 7200}, "item_info": []})")};
    HomeDao::mComeBackBonusList = {Json::Parse(R"({"bonus_info": {"comeback_bonus_series_id": 3, "get_login_count": 1,
        "comeback_push_time": 0, "remind_push_time": 3600}, "item_info": null})")};
    // The host's record may already hold calls made before this point, so only the entries added
    // after this count are looked at.
    const size_t before = HostRecord::Entries().size();
    HomeBonuses::BookReminders();
    std::vector<std::string> calls;
    const std::vector<HostRecord::Entry> entries = HostRecord::Entries();
    for (size_t i = before; i < entries.size(); ++i) {
        if (!entries[i].call.starts_with("LocalNotifications::")) continue;
        // Keeps the bare name of the call and the value of its first field, the tag, for instance
        // "Cancel 20000005".
        calls.push_back(entries[i].call.substr(std::string_view("LocalNotifications::").size()) + " " +
                        entries[i].fields.at(0).second);
    }
    // Booking a tag calls off what is pending under it first.
    EXPECT_THAT(calls, ElementsAre("Cancel 20000005", "Cancel 20000005", "Schedule 20000005", "Cancel 1000003",
                                   "Cancel 10000003", "Cancel 10000003", "Schedule 10000003"));
    const auto& pending = LocalNotifications::Pending();
    EXPECT_FALSE(pending.contains(1000003));
    EXPECT_EQ(pending.at(20000005).message, Message::LocalPushRemindBeginnerBonus);
    // The delays come in seconds and are booked in milliseconds: 7200 gives 7,200,000. The exact
    // comparison needs a clock that stands still between the booking and this line, and no frame
    // is run in between.
    EXPECT_EQ(pending.at(20000005).dueUnixMilliseconds - Clock::UnixMilliseconds(), 7'200'000);
    EXPECT_EQ(pending.at(10000003).message, Message::LocalPushRemindComeBack);
    EXPECT_EQ(pending.at(10000003).dueUnixMilliseconds - Clock::UnixMilliseconds(), 3'600'000);
}

// Without the balances from before, the count ends on those the reader holds.
TEST_F(HomeChainTest, WithoutTheBalancesBeforeTheCardCountsUpToTheCurrentOnes) {
    HomeDao::mLoginBonusList = {LoginBonus(30)};
    HomeDao::mLoginBonusSalesList.clear();
    HomeDao::mBeforeStatus.reset();
    Node& home = Node::Create("Home");
    home.Add<HomeBonuses>();
    home.Add<HomePopupChain>();
    home.Get<HomeBonuses>().CheckLoginBonus();
    RunSeconds(5);
    // 130 + 50 = 180. The reader's balances already hold the card's 30, so the count must not end
    // on 210, and closing the card must leave freePoint at 130.
    EXPECT_EQ(HeaderCoins().CurrentParam(), 180);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    EXPECT_EQ(UserDao::freePoint, 130);
}

// The card can be tapped past its appearance while it appears; once the result has come, a tap on it replays nothing.
TEST_F(HomeChainTest, ATapOnTheCardSkipsItsAppearanceOnlyWhileItAppears) {
    auto& popup = CommonPopupManager::ShowPopup<LoginBonusPopup>(KestleConfig::POPUP_LOGIN_BONUS);
    // Shown without the chain, the card is given its starting balances directly: 150 Coins and 5
    // hearts.
    popup.SetData(LoginBonus(10).To<LoginBonusDto>(), 150, 5);
    const Animator& animator = popup.Get<Animator>();
    const Vec2 card = PointOf(popup.Find("Lot"));
    RunSeconds(0.5);
    // The tap means something only during the appearance, so the test ends here if the half second
    // has already outlasted it.
    ASSERT_EQ(animator.StateName(), "Appear");
    TapAt(card);
    RunFrames();
    EXPECT_EQ(animator.StateName(), "ResultStart");
    RunSeconds(4);
    ASSERT_EQ(animator.StateName(), "ResultEnd");
    ASSERT_TRUE(popup.Find("Cells/StampCell3/Stamp").IsActiveSelf());
    TapAt(card);
    RunSeconds(1);
    EXPECT_EQ(animator.StateName(), "ResultEnd");
    // The target is read rather than the value shown: 150 + 10 = 160. Had the second tap played
    // the result again, the gain could have been added twice, giving 170.
    EXPECT_EQ(HeaderCoins().afterParam, 160);
}

TEST_F(HomeChainTest, SkippingAddsTodaysGainToTheHeaderOnceWhenEverItComes) {
    // One skip comes early and one late. Whether the gain was still to come or had already been
    // added, the target must be the same.
    for (const double skipAfter : {0.2, 4.0}) {
        auto& popup = CommonPopupManager::ShowPopup<LoginBonusPopup>(KestleConfig::POPUP_LOGIN_BONUS);
        popup.SetData(LoginBonus(10).To<LoginBonusDto>(), 150, 5);
        RunSeconds(skipAfter);
        popup.OnTapResultSkip();
        // Called twice with no frame in between, so the second call meets the card before its
        // animation has moved on. It must not add the 10 again.
        popup.OnTapResultSkip();
        RunSeconds(4);
        EXPECT_EQ(HeaderCoins().afterParam, 160) << skipAfter;
        EXPECT_TRUE(popup.Find("Cells/StampCell3/Stamp").IsActiveSelf());
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// Days before today come stamped, today's after its clip; a look that the card lacks takes the first.
TEST_F(HomeChainTest, ASeriesCardStampsTodayFillsItsPlacesAndAddsTheGain) {
    Json days = Json::Array();
    for (int day = 1; day <= 7; ++day) {
        // Day n gives n × 10 Coins, which lets a number on the card be traced to its day. Day 5
        // has type 9, the look that the card lacks; the other days have types from 0 to 2.
        days.Add(Json{{"get_number", day},
                      {"add_point", day * 10},
                      {"bonus_type", day == 5 ? 9 : day % 3},
                      {"item_name", "Coins"},
                      {"add_item_count", day * 10}});
    }
    const Json record{{"bonus_info", Json{{"beginner_login_bonus_series_id", 1}, {"get_login_count", 3}}},
                      {"item_info", days}};
    auto& card = CommonPopupManager::ShowPopup<SeriesBonusPopup>("Prefabs/Popup/BeginnerLoginBonusPopup");
    card.SetData(record.To<BeginnerLoginBonusDto>());
    RunFrames();
    const Node& cells = card.Find("Base/Cells");
    // The record has seven days, but the card has nine places. The names are checked one by one
    // and then the number of children, so a place missing, doubled or wrongly numbered is noticed.
    for (int place = 1; place <= 9; ++place) ASSERT_TRUE(cells.TryFind("StampCell" + std::to_string(place))) << place;
    EXPECT_EQ(cells.Children().size(), 9u);
    EXPECT_TRUE(cells.Find("StampCell2/Stamp").IsActiveSelf());
    // Today is day 3, by get_login_count. Its stamp must still be hidden in the first frame, or
    // the check after four seconds would say nothing about the clip.
    EXPECT_FALSE(cells.Find("StampCell3/Stamp").IsActiveSelf());
    EXPECT_EQ(cells.Find<Label>("StampCell5/ItemLabel").PlainText(), "Coins ×50");
    RunSeconds(4);
    EXPECT_TRUE(cells.Find("StampCell3/Stamp").IsActiveSelf());
    // The balances came from before the gain: the header counts up from them, and the gain joins the free Coins.
    EXPECT_EQ(card.Find<CountUpLabel>("Balances/HeaderPointContainer/PointLabel").CurrentParam(), 210);
    EXPECT_EQ(UserDao::freePoint, 160);
}

// A returning reader whose day brings a story is pointed to the bookshelf after a while; a beginner's card has no
// such guide.
TEST_F(HomeChainTest, OnlyAReturningReadersStoryDayPointsToTheBookshelf) {
    const Json day{{"get_number", 1}, {"bonus_type", 0}, {"item_name", "A story"}, {"story_flag", 1}};
    // The two records differ in the name of their series id and in the type they are read into,
    // and that type selects the SetData that is called.
    const struct {
        const char *path, *seriesKey;
        bool guide;
    } cards[] = {{"Prefabs/Popup/BeginnerLoginBonusPopup", "beginner_login_bonus_series_id", false},
                 {"Prefabs/Popup/ComeBackBonusPopup", "comeback_bonus_series_id", true}};
    for (const auto& [path, seriesKey, guide] : cards) {
        const Json record{{"bonus_info", Json{{seriesKey, 1}, {"get_login_count", 1}}},
                          {"item_info", Json::Array({day})}};
        auto& card = CommonPopupManager::ShowPopup<SeriesBonusPopup>(path);
        if (guide) {
            card.SetData(record.To<ComeBackBonusDto>());
        } else {
            card.SetData(record.To<BeginnerLoginBonusDto>());
        }
        // The guide comes between 2.4 and 2.6 seconds. Both cards are looked at on either side of
        // that moment, so the beginner's card is seen without a guide when the other already has
        // one.
        RunSeconds(2.4);
        EXPECT_FALSE(card.Find("GetItemContainer/StoryGuide").IsActiveSelf()) << path;
        RunSeconds(0.2);
        EXPECT_EQ(card.Find("GetItemContainer/StoryGuide").IsActiveSelf(), guide) << path;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

TEST_F(HomeChainTest, ALoginBonusSetListsItsGroupsInOrderAndThanksForItsCompletion) {
    LoginBonusSalesDto set;
    set.startDate = "2027-01-01 00:00:00";
    set.endDate = "2027-01-31 23:59:59";
    set.countDownTotalBonus = 2;
    // The items are given out of order, by days 7, 3 and 5, to show that the text does not follow
    // the order of the list.
    set.loginBonusSetItemList = {{.itemType = 3, .loginCount = 7, .addHeart = 5},
                                 {.itemType = 1, .loginCount = 3, .addPoint = 10},
                                 {.itemType = 2, .loginCount = 5}};
    auto& popup = CommonPopupManager::ShowPopup<LoginBonusSetPopup>("Prefabs/Popup/LoginBonusSetPopup");
    popup.ShowPopup(set);
    // Text is compared with its colour tags. Day 3 comes first and the item of day 7 as the
    // completion bonus; the item of day 5, which sets neither Coins nor Hearts, has no line of its
    // own.
    EXPECT_EQ(popup.Find<Label>("Label").Text(),
              "[0E143AFF]Login Days: 3\u3000[FFC332FF][b]C[/b][-] 10 Coins[-]\n"
              "[0E143AFF]Completion Bonus\u3000[-][CE5296FF]♥[-] [0E143AFF]5 Hearts[-]\n[0E143AFF]Received![-]");
    EXPECT_EQ(popup.Find<Label>("FooterLabel").Text(), "[CE5296FF]7 daily logins!\nThanks for logging in![-]");
    EXPECT_FLOAT_EQ(popup.Find("FooterLabel").position.y, -87);
    EXPECT_FALSE(popup.Find("NextLabel").IsActiveSelf());
    EXPECT_EQ(popup.Find<Sprite>("ContentHeader/Icon").SpriteName(), "info_icon_point_en");
    EXPECT_TRUE(popup.Find("ContentHeader/Icon").IsActiveSelf());
}

// At the release the pointer's way since the frame before decides: moving left, towards the next slide, it snaps by
// floor(p + 0.9), where p is the position in slides; moving right or standing still, by floor(p + 0.1).
TEST_F(HomeChainTest, ADraggedSlideSnapsByTheWayThePointerMovedAtTheRelease) {
    RegisterReader();
    Node& popup = CommonPopupManager::ShowPopup(TutorialIntroPanel::kPath);
    auto& slides = popup.Get<TutorialIntroPanel>();
    slides.ShowPopup(TutorialIntroPanel::START);
    // Three dots mean that the slides have arrived; before that there is nothing to drag towards.
    ASSERT_TRUE(RunUntil([&] { return slides.mBannerDotNum == 3; }));
    RunSeconds(1);
    // Divides the distances below, which are in the slides' units, into pointer distances, so the
    // rows hold whatever the size of the screen.
    const float rate = slides.mScreenRate;
    const Node& grid = popup.Find("TutprialIntro/Offset/BannerGrid");
    const Vec2 middle = PointOf(popup.Find("TutprialIntro"));
    struct Case {
        float left, back, atRelease, x;  // in the slides' units; atRelease is the release's own move
    };
    // A slide is 500 wide, so x is 0 for the first and -500 for the second. The first row ends 62
    // to the left, p = 0.124, and floor(1.024) = 1. The second stands still at 0.12, and
    // floor(0.22) = 0. The last stands still at 0.92, and floor(1.02) = 1.
    for (const Case each :
         {Case{60, 0, -2, -500}, Case{60, 0, 0, 0}, Case{40, 5, 0, 0}, Case{60, 0, 2, 0}, Case{460, 0, 0, -500}}) {
        DragAndHold(middle, {-each.left / rate, 0});
        if (each.back != 0) DragOn({each.back / rate, 0}, 1);
        // Moves the pointer and lifts it in one go, so this move is the one made since the frame
        // before. A separate drag first would leave the release standing still.
        Input::PointerUp(Input::Pointer() + Vec2(each.atRelease / rate, 0));
        RunFrames(1);
        RunSeconds(1);
        EXPECT_EQ(grid.position.x, each.x) << each.left << " left, " << each.back << " back, " << each.atRelease;
        // Back to the first slide for the next row.
        DragAndHold(middle, {1000 / rate, 0});
        Release();
        RunSeconds(1);
        // The next row measures from the first slide, so the test must not go on from another
        // position.
        ASSERT_EQ(grid.position.x, 0);
    }
}

// A slide's picture is taken whole, at the size the host gives it, to be laid into its frame.
TEST_F(HomeChainTest, ASlidesPictureIsTakenWholeFromTheContentHost) {
    RegisterReader();
    Host("intro/slide.png", Texture::Create(600, 900)->EncodePng());
    // Sends the pictures' addresses to the test's own host; it has to be set before the popup asks
    // for its slides.
    MasterDao::mSrcDomain = UrlOf("");
    service.Command(R"(fail /api/get_tutorial_introduction_api.php patch tutorial_info_list )"
                    R"([{"item_file_name": "intro/slide.png"}] times 1)");
    Node& popup = CommonPopupManager::ShowPopup(TutorialIntroPanel::kPath);
    popup.Get<TutorialIntroPanel>().ShowPopup(TutorialIntroPanel::START);
    TexturePtr texture;
    // The slide and its texture both arrive late, so each try looks for the node again and takes
    // the texture only once the node exists.
    ASSERT_TRUE(RunUntil([&] {
        const Node* slide = popup.TryFind("TutprialIntro/Offset/BannerGrid/0/Texture");
        if (slide) texture = slide->Get<Picture>().texture;
        return texture != nullptr;
    }));
    EXPECT_EQ(texture->Width(), 600);
    EXPECT_EQ(texture->Height(), 900);
}

// Two and three answers have places of their own; any other count stands as the layout has it, also when the question
// before had two or three.
TEST_F(HomeChainTest, AQuestionOfAnyOtherCountStandsAsTheLayoutPutsIt) {
    RegisterReader();
    // Only the first answer leads on, to question 2; the others have 0 there. A tap on the first
    // is thus what brings the next question.
    const auto answers = [](int count) {
        std::string list = "[";
        for (int i = 0; i < count; ++i) {
            list += std::string(i ? "," : "") + R"({"answer_image_name": "a.png", "title_id": 0, "title_caption": "c",
                "next_m_title_recommend_question_id": )" +
                    (i == 0 ? "2" : "0") + "}";
        }
        return list + "]";
    };
    const auto ask = [&](int count) {
        service.Command("fail /api/get_title_recommend_api.php patch title_recommend_info.question_list " +
                        Json::Parse(answers(count)).Dump() + " times 1");
    };
    // What depends on the number of answers: the position of the label and the height of the
    // grid's cells.
    const auto placement = [] {
        const Node& body = Scene::Find("ContentBody");
        return std::pair{body.Find("DisplayLabel").position, body.Find<Grid>("ContentGrid").cell.y};
    };
    // A single answer in a fresh popup gives the layout's own placement, the measure for both
    // cases below.
    ask(1);
    CommonPopupManager::ShowPopup(TitleRecommendPopup::kPath, [] {});
    RunSeconds(2);
    const auto laidOut = placement();
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    // 3 then 4 and 2 then 1 each go from a count with places of its own to one without, upwards
    // and downwards, so what the first question moved must be moved back.
    const struct {
        int first, next;
    } cases[] = {{3, 4}, {2, 1}};
    for (const auto& [first, next] : cases) {
        ask(first);
        CommonPopupManager::ShowPopup(TitleRecommendPopup::kPath, [] {});
        RunSeconds(2);
        // Queued before the tap, since the tap is what fetches the next question.
        ask(next);
        Tap(Scene::Find("ContentBody").Find("ContentGrid/0"));
        RunSeconds(2);
        // The grid has one child besides the answers, hence the 1 taken off.
        EXPECT_EQ(static_cast<int>(Scene::Find("ContentBody").Find("ContentGrid").ChildCount()) - 1, next)
            << first << " then " << next;
        EXPECT_EQ(placement(), laidOut) << first << " then " << next;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// An answer's picture comes whole from the content host, to be laid into its frame.
TEST_F(HomeChainTest, AnAnswersPictureIsTakenWholeFromTheContentHost) {
    RegisterReader();
    service.Command(R"(fail /api/get_title_recommend_api.php patch title_recommend_info.question_list )"
                    R"([{"answer_image_name": "diag/a1.png", "title_id": 3, "title_caption": "c",)"
                    R"( "next_m_title_recommend_question_id": 0}] times 1)");
    CommonPopupManager::ShowPopup(TitleRecommendPopup::kPath, [] {});
    RunSeconds(2);
    const auto* lazy = Scene::Find("ContentBody").Find("ContentGrid/0/Picture").TryGet<LazyLoadTexture>();
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->Url(), MasterDao::mSrcDomain + "diag/a1.png");
    // A cover of zero size asks for no cutting to a frame, so the picture keeps its own
    // proportions.
    EXPECT_EQ(lazy->Cover(), Vec2());
}

}  // namespace
