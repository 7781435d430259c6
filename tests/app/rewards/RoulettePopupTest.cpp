#include "app/rewards/roulette/RoulettePopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/IronSourceManager.h"
#include "app/data/UserDao.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"

namespace {

class RoulettePopupTest : public CoreTest {
protected:
    RoulettePopupTest() { RegisterReader(); }
};

// The badge counts the spins left today, its noun agreeing with the count; with none left it goes, and so does the
// button that plays a clip.
TEST_F(RoulettePopupTest, TheBadgeCountsTheSpinsLeftToday) {
    service.Command("clock set 1799323200");
    service.Command("set roulette.day 20825");
    const std::pair<int, const char*> rows[] = {{0, "3 times left"}, {1, "2 times left"}, {2, "1 time left"}, {3, ""}};
    for (const auto& [played, badge] : rows) {
        service.Command("set roulette.plays " + std::to_string(played));
        auto& popup = CommonPopupManager::ShowPopup<RoulettePopup>(KestleConfig::POPUP_ROULETTE);
        popup.SetRoulettePopup();
        RunSeconds(2);
        ASSERT_EQ(UserDao::rouletteRemainingCount, 3 - played);
        Node& container = popup.Find("RouletteContainer");
        const bool hasBadge = *badge != '\0';
        EXPECT_EQ(container.Find("CountIcon").IsActiveSelf(), hasBadge) << played;
        if (hasBadge) EXPECT_EQ(container.Find<Label>("CountIcon/Label").Text(), badge);
        EXPECT_EQ(container.Find("Button/ButtonViewing").IsActiveSelf(), hasBadge) << played;
        while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

}  // namespace

namespace {

// The clip's callbacks only mark how it went; the popup acts on the mark at its next frame: a reward starts the turn
// and is reported to the server, a failure tells that no clip could be shown.
TEST_F(RoulettePopupTest, TheClipsOutcomeIsTakenUpAtTheNextFrame) {
    auto& popup = CommonPopupManager::ShowPopup<RoulettePopup>(KestleConfig::POPUP_ROULETTE);
    popup.SetRoulettePopup();
    RunSeconds(2);
    Node& board = popup.Find("RouletteContainer");
    service.Command("forget-calls");
    popup.rewardStatus = IronSourceManager::REWARDED;
    EXPECT_FALSE(board.Find("Button/ButtonStop").IsActiveSelf());
    RunFrames(1);
    EXPECT_EQ(popup.rewardStatus, IronSourceManager::NONE);
    EXPECT_TRUE(board.Find("Button/ButtonStop").IsActiveSelf());
    EXPECT_FALSE(board.Find("Button/ButtonViewing").IsActiveSelf());
    RunSeconds(1);
    const std::vector<Json> reports = service.Calls("/api/reward_play_api.php");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["params"]["play_flag"], Json(IronSourceManager::REWARD_PLAY_FLAG_END));
    EXPECT_EQ(reports[0]["params"]["reward_type"], Json(IronSourceManager::kRoulette));

    auto& other = CommonPopupManager::ShowPopup<RoulettePopup>(KestleConfig::POPUP_ROULETTE);
    other.SetRoulettePopup();
    RunSeconds(2);
    other.rewardStatus = IronSourceManager::FAILED;
    RunFrames(1);
    EXPECT_EQ(other.rewardStatus, IronSourceManager::NONE);
    EXPECT_EQ(ShownMessage(), "No clips currently available.\n\nPlease wait a while\nbefore trying again.");
}

// A spin whose result did not come shows no prize, where the previous spin's prize would be shown as won again: the
// board stops and the roulette is loaded afresh.
TEST_F(RoulettePopupTest, ASpinWithoutItsResultShowsNoPrizeAndLoadsTheBoardAgain) {
    auto& popup = CommonPopupManager::ShowPopup<RoulettePopup>(KestleConfig::POPUP_ROULETTE);
    popup.SetRoulettePopup();
    RunSeconds(2);
    const auto spin = [&](bool isAnswered) {
        if (!isAnswered) service.Command("fail /api/get_roulette_result_api.php patch get_item_info {} times 1");
        // The clip's start, as the clip's wrapper reports it.
        Await(CommonWebRequest::Api("/api/reward_play_api.php",
                                    Json{{"reward_type", 1},
                                         {"play_flag", 0},
                                         {"m_roulette_id", RouletteDao::rouletteId},
                                         {"m_exchange_item_id", 0},
                                         {"m_chara_id", 0}},
                                    false));
        popup.rewardStatus = IronSourceManager::REWARDED;
        RunFrames(1);
        popup.OnClickStop();
        popup.OnTapSkip();
        RunSeconds(3);
    };
    spin(true);
    ASSERT_TRUE(popup.Find("ResultContainer").IsActiveSelf());
    popup.OnCloseResult();
    RunSeconds(2);
    service.Command("forget-calls");
    spin(false);
    EXPECT_FALSE(popup.Find("ResultContainer").IsActiveSelf());
    EXPECT_EQ(service.Calls("/api/get_roulette_api.php").size(), 1u);
    EXPECT_TRUE(popup.Find("RouletteContainer/Button/ButtonViewing").IsActiveSelf());
    EXPECT_FALSE(popup.Find("RouletteContainer/Button/ButtonSkip").IsActiveSelf());
}

}  // namespace
