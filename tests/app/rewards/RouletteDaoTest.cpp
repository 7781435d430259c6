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
