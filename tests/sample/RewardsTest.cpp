// The service's side of the reward roulette and the missions that count on other calls.
#include "tests/sample/ServiceTest.h"

namespace {

constexpr const char* kPlay = "/api/reward_play_api.php";
constexpr const char* kResult = "/api/get_roulette_result_api.php";
constexpr const char* kCheck = "/api/check_challenge_api.php";
constexpr const char* kList = "/api/get_challenge_list_api.php";

class RewardsTest : public ServiceTest {
protected:
    RewardsTest() { Run("clock set 1799323200"); }

    void Clip(int flag) { Data(reader, kPlay, {{"reward_type", 1}, {"play_flag", flag}, {"m_roulette_id", 3}}); }
    int Left() { return User(reader).Get("roulette_remaining_count", -1); }

    Device reader = Register();
};

}  // namespace

TEST_F(RewardsTest, OnlyADayAfterTheLastOneBringsTheDaysBonuses) {
    Run("set tutorialsDone true");
    Data(reader, "/api/home_common_api.php");  // the first visit, whose day brings none
    // Days from the first visit, and whether its first home call grants the login card and the beginner's day.
    for (const auto& [day, isGranted] :
         {std::pair{1, true}, {1, false}, {0, false}, {-3, false}, {1, false}, {2, true}, {1, false}, {3, true}}) {
        Run("clock set " + std::to_string(1799323200 + day * 86400));
        const Json home = Data(reader, "/api/home_common_api.php")["home"];
        EXPECT_EQ(home["login_bonus"].Size() > 0, isGranted) << "day " << day;
        EXPECT_EQ(home["beginner_bonus"].Size() > 0, isGranted) << "day " << day;
    }
}

// A spin needs its clip's start; the report of its end may come before or after the spin, and opens nothing more.
TEST_F(RewardsTest, ASpinTakesOneStartedClipWhicheverWayTheEndComes) {
    EXPECT_NE(ErrorOf(reader, kResult, {{"m_roulette_id", 3}}), 0);
    Clip(0);
    Clip(1);
    const Json first = Data(reader, kResult, {{"m_roulette_id", 3}});
    EXPECT_EQ(Left(), 2);
    Clip(0);
    const Json second = Data(reader, kResult, {{"m_roulette_id", 3}});
    Clip(1);
    EXPECT_NE(ErrorOf(reader, kResult, {{"m_roulette_id", 3}}), 0);
    EXPECT_EQ(Left(), 1);

    // What it pays is what it says, on top of the balance it says was there.
    for (const Json& spin : {first, second}) {
        const Json& prize = spin["get_item_info"];
        EXPECT_EQ(prize.Get("stop_position", -1) % 20, 10) << "the middle of a sixth of a turn";
        EXPECT_NE(prize.Get("add_point", 0) + prize.Get("add_heart", 0), 0);
    }
    const Json& before = second["before_status"];
    EXPECT_EQ(std::stoi(Run("get coins")),
              before.Get("before_free_point", 0) + second["get_item_info"].Get("add_point", 0));
    EXPECT_EQ(std::stoi(Run("get hearts")),
              before.Get("before_free_heart", 0) + second["get_item_info"].Get("add_heart", 0));
}

TEST_F(RewardsTest, ASpinCountsTowardsItsMissionAndItsRewardWaitsInTheGiftBox) {
    const auto progress = [&](int id) {
        const Json list = Data(reader, kList, {{"challenge_type", 1}});
        for (const Json& row : list["challenge_list"].Items()) {
            if (row.Get("m_challenge_id", 0) == id) return row.Get("now_clear_count", -1);
        }
        return -1;  // completed, and so no longer listed
    };
    const size_t gifts = Json::Parse(Run("get gifts")).Size();
    EXPECT_EQ(progress(2), 0);
    Clip(0);
    Data(reader, kResult, {{"m_roulette_id", 3}});
    Data(reader, kCheck, Json::Object());
    EXPECT_EQ(progress(2), -1);
    EXPECT_EQ(Json::Parse(Run("get gifts")).Size(), gifts + 1);
    EXPECT_NE(ErrorOf(reader, kCheck, {{"m_challenge_id", 2}}), 0) << "only a tap mission is done by a tap";
}

// Reading and visiting fill the standing missions as they are done elsewhere.
TEST_F(RewardsTest, MissionsFollowWhatTheReaderDoesElsewhere) {
    const auto progress = [&](int id) {
        const Json list = Data(reader, kList, {{"challenge_type", 0}});
        for (const Json& row : list["challenge_list"].Items()) {
            if (row.Get("m_challenge_id", 0) == id) return row.Get("now_clear_count", -1);
        }
        return -1;
    };
    EXPECT_EQ(progress(12), 0);
    Data(reader, "/api/story_end_api.php", {{"scenario_id", 10111}, {"choice_answer", Json::Object()}});
    EXPECT_EQ(progress(12), 1);
    EXPECT_EQ(progress(13), 0) << "a chapter of another title";

    for (int day = 0; day < 3; ++day) {
        Data(reader, "/api/home_common_api.php");
        Run("clock add 86400");
    }
    EXPECT_EQ(progress(15), -1) << "three days with a visit complete it";
    EXPECT_EQ(Data(reader, kList, {{"challenge_type", 0}}).Get("new_clear_challenge_count", 0), 1);
}

// Whatever adds to a balance writes its ledger, so that the histories the shop shows add up to the balances: the
// bonuses of a new day's visit and what the gift box hands over.
TEST_F(RewardsTest, BonusesAndGiftsAreWrittenInTheLedgers) {
    std::string gifts;
    const Json box = Json::Parse(Run("get gifts"));
    for (const Json& gift : box.Items()) gifts += std::to_string(gift.Get("id", 0)) + ",";
    Data(reader, "/api/stock_receive_api.php", {{"u_stock_id", gifts}});
    EXPECT_EQ(Json::Parse(Run("get gifts")).Size(), 0U);
    Run("set tutorialsDone true");
    for (int day = 0; day < 2; ++day) {
        Data(reader, "/api/home_common_api.php");
        Run("clock add 86400");
    }

    EXPECT_GT(std::stoi(Run("get coins")), 1000 + 30) << "the welcome gift, the gift box's coins and the bonuses";
    for (const auto& [balance, ledger, key] :
         {std::tuple("coins", "coinLedger", "free_point"), std::tuple("hearts", "heartLedger", "heart_number")}) {
        int added = 0;
        const Json entries = Json::Parse(Run(std::string("get ") + ledger));
        for (const Json& entry : entries.Items()) {
            added += (entry.Get("type", 0) == 0 ? 1 : -1) * entry.Get(key, 0);
        }
        EXPECT_EQ(added, std::stoi(Run(std::string("get ") + balance))) << ledger;
    }
}
