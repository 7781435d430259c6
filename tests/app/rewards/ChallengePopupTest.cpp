// Where the missions board puts its lists, tabs and count badge, with the reward roulette and without it.
#include "app/rewards/challenge/ChallengePopup.h"

#include "app/data/MasterDao.h"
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
