#include "app/rewards/roulette/RouletteDao.h"

#include "app/core/services/RewardPlayDao.h"
#include "platform/io/Settings.h"
#include "tests/app/core/CoreTest.h"

class RouletteDaoTest : public CoreTest {
protected:
    RouletteDaoTest() {
        RegisterReader();
        Await(RouletteDao::Using());
    }

    // The service spins only after a clip has begun.
    std::optional<RouletteResult> Spin() {
        Await(RewardPlayDao::PlayReward(
            {{"reward_type", 1}, {"play_flag", 0}, {"m_roulette_id", RouletteDao::rouletteId}}));
        return Await(RouletterResultDao::Using({{"m_roulette_id", RouletteDao::rouletteId}}));
    }
};

// A spin whose prize cannot be read gives no result, so the board never stops on the spin before's prize.
TEST_F(RouletteDaoTest, ASpinWithoutItsPrizeGivesNoResult) {
    service.Command(R"(fail /api/get_roulette_result_api.php patch get_item_info )"
                    R"({"name":"x","bonus_rank":1,"stop_position":40,"add_point":5,"add_heart":0} times 1)");
    const std::optional<RouletteResult> first = Spin();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->stopPosition, 40);
    service.Command("fail /api/get_roulette_result_api.php patch get_item_info {} times 1");
    EXPECT_FALSE(Spin());
}

// The time of a spin whose reply leaves it out is the last spin's: the roulette stores it as the time it was last
// played.
TEST_F(RouletteDaoTest, ASpinWithoutItsTimeKeepsTheLastSpinsTime) {
    const std::optional<RouletteResult> first = Spin();
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->playDate.empty());
    service.Command("fail /api/get_roulette_result_api.php patch last_play_date times 1");
    const std::optional<RouletteResult> second = Spin();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->playDate, first->playDate);
}

// A roulette whose reply breaks off at a prize keeps what was read before the break, on the way back to the start:
// the list is the new one, blank from the prize that broke off.
TEST_F(RouletteDaoTest, AReplyThatBreaksOffAtAPrizeKeepsWhatCameBeforeTheBreak) {
    ASSERT_TRUE(RouletteDao::isDone);
    const std::vector<RouletteDto> before = RouletteDao::itemList;
    ASSERT_GE(before.size(), 3u);
    service.Command("fail /api/get_roulette_api.php patch item_list.1.bonus_rank times 1");
    Scene::StartTask(RouletteDao::Using());
    RunSeconds(1);
    EXPECT_FALSE(RouletteDao::isDone);
    ASSERT_EQ(RouletteDao::itemList.size(), before.size());
    EXPECT_EQ(RouletteDao::itemList[0].rouletteItemId, before[0].rouletteItemId);
    EXPECT_EQ(RouletteDao::itemList[2].rouletteItemId, 0);
    // Read before a load has ended, the prizes say so in a development build's log.
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(RouletteDao::ItemList().size(), before.size());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("MasterDaoへのアクセスはUsing後!!"));
}

// A prize sent as null is a prize of zeros without a name; a caption sent as null is none as well.
TEST(RouletteDtoTest, ANullPrizeOrCaptionHasNoName) {
    EXPECT_EQ(Json().To<RouletteDto>().name, std::nullopt);
    const auto prize =
        Json::Parse(R"({"m_roulette_item_id":5,"name":null,"sort_number":"2","bonus_type":1,"bonus_rank":3})")
            .To<RouletteDto>();
    EXPECT_EQ(prize.name, std::nullopt);
    EXPECT_EQ(prize.sortNumber, 2);
    EXPECT_EQ(
        Json::Parse(R"({"m_roulette_item_id":5,"name":"100 Coins","sort_number":1,"bonus_type":1,"bonus_rank":3})")
            .To<RouletteDto>()
            .name,
        "100 Coins");
}
