// Where the missions board puts its lists, tabs and count badge, with the reward roulette and without it.
#include "app/rewards/challenge/ChallengePopup.h"

#include <algorithm>

#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/app/core/CoreTest.h"

namespace {

class ChallengePopupTest : public CoreTest, public testing::WithParamInterface<bool> {
protected:
    ChallengePopupTest() { RegisterReader(); }
};

void ExpectClip(const Panel& panel, Vec2 center, Vec2 size) {
    EXPECT_EQ(panel.clipRegion.Center(), center);
    EXPECT_EQ(panel.clipRegion.Size(), size);
}

}  // namespace

TEST_P(ChallengePopupTest, TheListsStandWhereTheyBelongWithAndWithoutTheRoulette) {
    const bool rewardOn = GetParam();
    service.Command(std::string("set switches.rewardRoulette ") + (rewardOn ? "true" : "false"));
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    ChallengePopup& popup = ChallengePopup::Show();
    ASSERT_TRUE(RunUntil([&] { return popup.TryFind("ChallengeMenu/ScrollPanel/NormalChallengeContainer/Grid"); }));
    RunFrames(60);

    const float taller = rewardOn ? 0 : 100;
    Node& scroll = popup.Find("ChallengeMenu/ScrollPanel");
    const Panel& panel = scroll.Get<Panel>();
    ExpectClip(panel, {0, -77}, {430, 400 + taller});
    EXPECT_EQ(scroll.position.y, rewardOn ? -107 : -7);
    EXPECT_EQ(panel.clipOffset, (rewardOn ? Vec2{0, 59} : Vec2{0, 9}));
    EXPECT_EQ(popup.Find("ChallengeMenu/ScrollPanel/NormalChallengeContainer/Grid").position, (Vec2{215, -60}));
    EXPECT_EQ(popup.Find("ChallengeMenu/ControllePanel/Tab/NewBatchCount").position.x, 192);
    if (!rewardOn) EXPECT_EQ(popup.Find("ChallengeMenu/ControllePanel/Tab").position, (Vec2{0, 215}));
    EXPECT_EQ(popup.TryFind("ChallengeMenu/ControllePanel/RewardButton")->IsActiveSelf(), rewardOn);

    popup.OnClearChallengeButton();
    RunFrames(60);
    ExpectClip(panel, {0, -101}, {430, 352 + taller});
    EXPECT_EQ(scroll.position.y, rewardOn ? -107 : -7);
    EXPECT_EQ(panel.clipOffset, (rewardOn ? Vec2{0, 59} : Vec2{0, 9}));
    popup.OnNormalChallengeButton();
    RunFrames(60);
    ExpectClip(panel, {0, -77}, {430, 400 + taller});
}

INSTANTIATE_TEST_SUITE_P(Roulette, ChallengePopupTest, testing::Bool());

namespace {

std::string Mission(int id, const std::string& start, const std::string& limit, int jump) {
    return R"({"m_challenge_id": )" + std::to_string(id) +
           R"(, "challenge_name": "m", "challenge_details": "d", "add_point": 0, "add_heart": 0, "start_date": ")" +
           start + R"(", "limit_time": ")" + limit +
           R"(", "max_clear_count": 5, "now_clear_count": 2, "image_file_name": "", "label_message": "",)" +
           R"( "transition_info": {"transition_type": )" + std::to_string(jump) +
           R"(, "m_gstory_id": 0, "m_title_id": 0, "m_chara_id": 0, "explain_text": ""}})";
}

}  // namespace

// The standing list opens first; the timed one, fetched at its tab's first tap, tells the time left in whole days,
// hours or minutes, and at least a minute. A row is new when it started after the last view of its own tab, or of the
// other tab built before it in the same board when its own was never viewed; each tab's view is stored as it is built.
TEST_F(ChallengePopupTest, TimedRowsTellTheTimeLeftAndRowsSinceTheLastViewAreNew) {
    using namespace Tarnix;
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    TXPermanentData::SetData(PrefsDataKey::NEW_DISPLAY_NORMAL_CHALLENGE, "2027-01-05 10:00:00");
    TXPermanentData::SetData(PrefsDataKey::NEW_DISPLAY_LIMITED_CHALLENGE, "");
    const std::string now = R"("now_time": "2027-01-10 12:00:00", "challenge_list": )";
    service.Command("fail /api/get_challenge_list_api.php patch . {" + now + "[" +
                    Mission(1, "2027-01-05 10:00:00", "", 0) + "," + Mission(2, "2027-01-05 10:00:01", "", 7) +
                    "]} times 1");
    service.Command("fail /api/get_challenge_list_api.php patch . {" + now + "[" +
                    Mission(3, "2027-01-05 10:00:00", "2027-01-11 17:00:00", 1) + "," +
                    Mission(4, "2027-01-06 00:00:00", "2027-01-10 15:59:00", 7) + "," +
                    Mission(5, "2027-01-01 00:00:00", "2027-01-10 12:00:45", 0) + "," +
                    Mission(6, "2027-01-01 00:00:00", "2027-01-09 00:00:00", 0) + "]} times 1");
    ChallengePopup& popup = ChallengePopup::Show();
    const char* normalGrid = "ChallengeMenu/ScrollPanel/NormalChallengeContainer/Grid";
    ASSERT_TRUE(RunUntil([&] { return popup.TryFind(normalGrid); }));
    RunFrames(60);
    EXPECT_TRUE(service.Calls("/api/get_challenge_list_api.php").size() == 1);
    const Node& normal = popup.Find(normalGrid);
    EXPECT_FALSE(normal.Find("00000/NewBatch").IsActiveSelf()) << "started at the last view";
    EXPECT_TRUE(normal.Find("00001/NewBatch").IsActiveSelf());
    EXPECT_EQ(TXPermanentData::GetData(PrefsDataKey::NEW_DISPLAY_NORMAL_CHALLENGE), "2027-01-10 12:00:00");

    popup.OnLimitedChallengeButton();
    RunFrames(60);
    const Node& limited = popup.Find("ChallengeMenu/ScrollPanel/LimitedChallengeContainer/Grid");
    const std::tuple<const char*, const char*, bool> rows[] = {{"00000", "1 day(s) left", false},
                                                               {"00001", "3 hour(s) left", true},
                                                               {"00002", "1 minute(s) left", false},
                                                               {"00003", "1 minute(s) left", false}};
    for (const auto& [row, left, isNew] : rows) {
        EXPECT_EQ(limited.Find<Label>(std::string(row) + "/Limit/Label").Text(), left) << row;
        EXPECT_EQ(limited.Find(std::string(row) + "/NewBatch").IsActiveSelf(), isNew) << row;
    }
    EXPECT_EQ(limited.Find<Label>("00000/Bar/Label").Text(), "2/5");
    EXPECT_EQ(TXPermanentData::GetData(PrefsDataKey::NEW_DISPLAY_LIMITED_CHALLENGE), "2027-01-10 12:00:00");

    popup.OnLimitedChallengeButton();  // the tab shown
    RunFrames(60);
    EXPECT_EQ(service.Calls("/api/get_challenge_list_api.php").size(), 2u);
}

// The tab chosen turns by its label's colour tween, and the tab left turns back by the same tween played in reverse.
// A daily free row keeps its frame while the home holds no daily free story.
TEST_F(ChallengePopupTest, TabsTurnByTheirColourTweensAndADailyFreeRowKeepsItsFrame) {
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    service.Command(R"(fail /api/get_challenge_list_api.php patch . {"now_time": "2027-01-10 12:00:00", )"
                    R"("challenge_list": [)" +
                    Mission(1, "2027-01-05 10:00:00", "", 6) + "]} times 1");
    ChallengePopup& popup = ChallengePopup::Show();
    const char* normalGrid = "ChallengeMenu/ScrollPanel/NormalChallengeContainer/Grid";
    ASSERT_TRUE(RunUntil([&] { return popup.TryFind(normalGrid); }));
    RunFrames(60);
    EXPECT_TRUE(popup.Find(normalGrid).Find("00000/BackGroundFrame").IsActiveSelf());

    Node& tabs = popup.Find("ChallengeMenu/ControllePanel/Tab");
    auto& limited = tabs.Find<TweenColor>("LimitedChallengeTab/Label");
    auto& normal = tabs.Find<TweenColor>("NormalChallengeTab/Label");
    EXPECT_EQ(tabs.Find<Label>("NormalChallengeTab/Label").color, normal.to);
    popup.OnLimitedChallengeButton();
    ASSERT_TRUE(RunUntil([&] { return limited.IsEnabled() && normal.IsEnabled(); }));
    RunFrames(60);
    EXPECT_EQ(tabs.Find<Label>("LimitedChallengeTab/Label").color, limited.to);
    EXPECT_EQ(tabs.Find<Label>("NormalChallengeTab/Label").color, normal.from);
}

// A list whose call failed and was given up is told as not loaded, not as a board without missions, and the board does
// not ask for it again: neither its tab tapped again nor a return to it from another tab sends a call.
TEST_F(ChallengePopupTest, AListThatDidNotComeIsToldSoAndNotAskedForAgain) {
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    service.Command("fail /api/get_challenge_list_api.php http 500 times 1");
    TakePaths();
    ChallengePopup& popup = ChallengePopup::Show();
    ASSERT_TRUE(RunUntil([&] { return CommonPopupManager::TopPopup() != &popup.GetNode(); }));
    CommonPopupManager::ClosePopup();  // gives up
    const std::string empty = "ChallengeMenu/ScrollPanel/NormalChallengeContainer/Grid/NoChallenge";
    ASSERT_TRUE(RunUntil([&] { return popup.TryFind(empty) && popup.Find(empty).IsActiveSelf(); }));
    RunFrames(60);
    EXPECT_EQ(popup.Find<Label>(empty + "/label").Text(),
              "The missions could not be loaded. Please open them again later.");

    for (auto tap : {&ChallengePopup::OnNormalChallengeButton, &ChallengePopup::OnLimitedChallengeButton,
                     &ChallengePopup::OnNormalChallengeButton}) {
        (popup.*tap)();
        RunFrames(60);
    }
    const std::vector<std::string> paths = TakePaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/get_challenge_list_api.php"), 2)
        << testing::PrintToString(paths);
    EXPECT_TRUE(popup.Find(empty).IsActiveSelf());
    EXPECT_EQ(popup.Find<Label>(empty + "/label").Text(),
              "The missions could not be loaded. Please open them again later.");
}
