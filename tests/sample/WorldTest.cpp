// The richer world beside the plain one: the home's check of the reader on birthdays, and the past that a reader of the
// richer world comes with, whose ledgers must still add up to her balances.
#include <set>

#include "tests/sample/ServiceTest.h"

namespace {

constexpr const char* kCheck = "/api/home_user_check_api.php";
constexpr int64_t kJanuary7 = 1799323200;  // 2027-01-07 12:00 UTC

class WorldTest : public ServiceTest {
protected:
    WorldTest() {
        setenv("TZ", "UTC", 1);
        service.emplace(folder.path);
        service->LoadSettings();
        Run("clock set " + std::to_string(kJanuary7));
    }

    // What a ledger added less what it took.
    static int Net(const Json& rows, const char* amount) {
        int net = 0;
        for (const Json& row : rows.Items()) net += row[amount].ToInt() * (row["type"].ToInt() == 0 ? 1 : -1);
        return net;
    }
};

}  // namespace

TEST_F(WorldTest, BirthdayMessagesAreForMembersOnTheDay) {
    struct Case {
        const char* world;
        bool isMember;
        int birthday;
        int64_t day;  // days after 7 January
        int yours, his;
    };
    // Lucian's birthday is 8 January, and only the richer world keeps it.
    const Case cases[] = {
        {"plain", true, 19960107, 0, 1, 0}, {"plain", false, 19960107, 0, 0, 0}, {"plain", true, 19960108, 0, 0, 0},
        {"plain", true, 0, 0, 0, 0},        {"rich", true, 0, 1, 0, 1},          {"plain", true, 0, 1, 0, 0},
        {"rich", false, 0, 1, 0, 0},        {"rich", true, 19960108, 1, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.world << " member " << test.isMember << " birthday " << test.birthday
                                        << " day " << test.day);
        Run(std::string("world ") + test.world);
        const Device reader = Register();
        Run("clock set " + std::to_string(kJanuary7 + test.day * 86400));
        Run("set myroom.current 31");
        Run("set pass.months " + std::to_string(test.isMember ? 1 : 0));
        Run("set birthday " + std::to_string(test.birthday));
        const Json messages = Data(reader, kCheck)["home"]["compel_message_info"];
        EXPECT_EQ(messages["your_birthday_flag"], Json(test.yours));
        EXPECT_EQ(messages["your_birthday_id"], Json(test.yours ? 2027 : 0)) << "a year's message is new each year";
        EXPECT_EQ(messages["his_birthday_flag"], Json(test.his));
        EXPECT_EQ(messages["his_birthday_id"], Json(test.his ? 312027 : 0));
        Run("clock set " + std::to_string(kJanuary7));
    }
}

TEST_F(WorldTest, BirthdayCouponsComeOnceAYear) {
    const Device reader = Register();
    Run("set birthday 19960107");
    const Json first = Data(reader, "/api/home_common_api.php")["home"]["birthday_coupon_info"];
    ASSERT_EQ(first.Size(), 1u);
    EXPECT_EQ(first[0]["m_get_item_id"], Json(8));
    EXPECT_EQ(first[0]["condition_type"], Json("your birthday"));
    EXPECT_EQ(Run("get coupons.8"), "1");
    EXPECT_FALSE(Data(reader, "/api/home_common_api.php")["home"]["birthday_coupon_info"].HasValue());
    Run("clock add " + std::to_string(365 * 86400));
    EXPECT_EQ(Data(reader, "/api/home_common_api.php")["home"]["birthday_coupon_info"].Size(), 1u);
    EXPECT_EQ(Run("get coupons.8"), "2");

    // Born on a leap day: the 28th of a common year, the 29th of a leap year.
    const Device leapling = Register();
    Run("set birthday 19960229");
    for (auto [day, isGiven] : {std::pair{"1803729600", false},
                                {"1803816000", true},
                                {"1803902400", false},
                                {"1835352000", false},
                                {"1835438400", true}}) {
        Run(std::string("clock set ") + day);
        EXPECT_EQ(Data(leapling, "/api/home_common_api.php")["home"]["birthday_coupon_info"].HasValue(), isGiven)
            << day;
    }
}

TEST_F(WorldTest, ARichReadersPastIsLongerThanAPageAndLeavesHerBalances) {
    const Device plain = Register();
    EXPECT_EQ(Data(plain, "/api/get_point_history_api.php")["u_point_history"].Size(), 1u) << "the welcome gift";
    EXPECT_EQ(Data(plain, "/api/get_subscription_history_api.php")["u_subscription_history"].Size(), 0u);

    Run("world rich");
    const Device rich = Register();
    const Json coins = Data(rich, "/api/get_point_history_api.php")["u_point_history"];
    const Json hearts = Data(rich, "/api/get_heart_history_api.php")["u_heart_history"];
    EXPECT_GT(coins.Size(), 10u);
    EXPECT_GT(hearts.Size(), 10u);
    EXPECT_GT(Data(rich, "/api/get_subscription_history_api.php")["u_subscription_history"].Size(), 10u);
    EXPECT_EQ(coins[0]["name"], Json("Welcome gift")) << "newest first";
    const Json user = User(rich);
    EXPECT_EQ(Net(coins, "free_point"), user["free_point"].ToInt());
    EXPECT_EQ(Net(hearts, "heart_number"), user["heart"].ToInt());
}

TEST_F(WorldTest, TheBeginnersRemindersCountFromTheFirstSightOfTheirOffers) {
    constexpr int64_t kHour = 3600;
    const Device plain = Register();
    const Json none = Data(plain, "/api/get_tutorial_title_list_api.php");
    EXPECT_FALSE(none["local_push"].HasValue()) << "a newcomer's list books nothing";
    EXPECT_FALSE(none["local_push_beginner_ticket"].HasValue());

    Run("world rich");
    const Device reader = Register();
    const Json first = Data(reader, "/api/get_tutorial_title_list_api.php");
    // The packs run 72 hours from now, and their last day begins 24 hours before the end.
    EXPECT_EQ(first["local_push"]["limited_item_id"], Json(3));
    EXPECT_EQ(first["local_push"]["push_time"], Json(48 * kHour));
    EXPECT_EQ(first["local_push_heart"]["push_time"], Json(48 * kHour));
    EXPECT_EQ(first["local_push_beginner_ticket"]["beginner_ticket_push"]["push_time"], Json(24 * kHour));
    EXPECT_EQ(first["local_push_beginner_ticket"]["beginner_ticket_next_push"]["m_get_item_id"], Json(9101));

    Run("clock add " + std::to_string(47 * kHour));
    Run("set packsBought.hearts_starter 1");
    const Json later = Data(reader, "/api/get_tutorial_title_list_api.php");
    EXPECT_EQ(later["local_push"]["push_time"], Json(kHour)) << "from the first sight, not from this list";
    EXPECT_FALSE(later["local_push_heart"].HasValue()) << "a bought pack has no last day";
    Run("clock add " + std::to_string(2 * kHour));
    EXPECT_FALSE(Data(reader, "/api/get_tutorial_title_list_api.php")["local_push"].HasValue());

    Run("set beginnerPushes.local_push null");
    EXPECT_TRUE(Data(reader, "/api/get_tutorial_title_list_api.php")["local_push"].IsNull()) << "a single case";
}

// Once a rich reader has met the day's free character, the home asks before the next one, which costs hearts; the
// plain world never asks.
TEST_F(WorldTest, TheNextDailyFreeCharacterIsAskedForOnceTodaysHasBeenMet) {
    const auto asks = [this](const Device& reader) {
        return Data(reader, "/api/home_common_api.php")["home"]["daily_free"]["new_daily_free_info"]["is_confirm_flag"]
            .ToBool();
    };
    for (const bool isRich : {false, true}) {
        Run(isRich ? "world rich" : "world plain");
        const Device reader = Register();
        EXPECT_FALSE(asks(reader));
        Data(reader, "/api/get_daily_free_detail_api.php", {{"m_daily_free_id", 1}});
        EXPECT_EQ(asks(reader), isRich);
        Data(reader, "/api/use_daily_free_heart_exchange_api.php", {{"daily_free_id", 1}});
        EXPECT_FALSE(asks(reader)) << "the next one is new";
    }
}

// The keys of the user record that the app keeps for no screen, in each world's forms: the plans not held as texts,
// a survey count (null in the richer world, which leaves the app the count it has), a beginner's ticket still to use,
// the series whose bonus chance was last offered, and a device id that never differs.
TEST_F(WorldTest, TheUserRecordCarriesTheStateItKeepsForTheApp) {
    const Device reader = Register();
    Run("set pass.months 1");
    Run("set beginnerTicket {\"held\":9101,\"expiresAt\":1800000000}");
    Run("set bonusChance.offered 2");
    for (const auto& [world, surveys] : {std::pair{"plain", Json(1)}, {"rich", Json(nullptr)}}) {
        Run(std::string("world ") + world);
        const Json user = User(reader);
        EXPECT_EQ(user["enable_subscription"], Json::Parse(R"(["pass_custom"])")) << world;
        EXPECT_EQ(user["enquate_count"], surveys) << world;
        EXPECT_EQ(user["beginner_ticket_valid_flag"], Json(true)) << world;
        EXPECT_EQ(user["bonus_play_gacha_series_id"], Json(2)) << world;
        EXPECT_EQ(user["idfv_difference_flag"], Json(0)) << world;
    }
    Run("set beginnerTicket.usedAt " + std::to_string(kJanuary7));
    Run("set pass.months 0");
    const Json user = User(reader);
    EXPECT_EQ(user["beginner_ticket_valid_flag"], Json(false)) << "used";
    EXPECT_EQ(user["enable_subscription"], Json::Parse(R"(["pass_regular","pass_custom"])"));
}

// The election's candidates beside the titles' characters are people of their own: a first name and a surname, and a
// portrait that no other candidate shares.
TEST_F(WorldTest, EveryCandidateHasANameAndAPortraitOfHisOwn) {
    const Device reader = Register();
    const Json office = Data(reader, "/api/get_vote_office_api.php", {{"vote_id", 7}});
    std::set<std::string> names, portraits;
    for (const Json& candidate : office["vote_info_list"].Items()) {
        const std::string name = candidate["chara_name"].ToText();
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(portraits.insert(candidate["image_file_name"].ToText()).second) << name;
        if (candidate["chara_id"].ToInt() < 1000) continue;
        const size_t blank = name.find(' ');
        ASSERT_NE(blank, std::string::npos) << name;
        EXPECT_GT(name.size() - blank - 1, 1u) << name << ": a surname, not an initial";
    }
    EXPECT_EQ(names.size(), 210u);
}
