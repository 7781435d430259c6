#include "app/rewards/roulette/RoulettePopup.h"

#include "app/core/popup/CommonPopupManager.h"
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
