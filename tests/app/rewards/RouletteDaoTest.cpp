#include "app/rewards/roulette/RouletteDao.h"

#include "app/core/services/RewardPlayDao.h"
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
}
