#include "app/discover/offers/RewardStoryPopup.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "tests/app/home/HomeTest.h"

class RewardStoryPopupTest : public HomeTest {
protected:
    static constexpr int kRewardItem = 306013, kScenario = 60131;

    RewardStoryPopupTest() { OpenHome(); }

    static RewardStoryPopup& ShowOffer(int enablePlayFlag = 1) {
        auto& popup = CommonPopupManager::ShowPopup<RewardStoryPopup>(KestleConfig::POPUP_REWARD);
        popup.gstoryId = 601;
        popup.ShowPopupRewardReleaseItemTypeStory(enablePlayFlag, RewardStoryPopup::REWARD_TYPE_CHAPTER, 0, kRewardItem,
                                                  kScenario, ScriptEngine::E_PlayMode::normal);
        RunSeconds(1);
        return popup;
    }
};

// The popup beneath, the story page in the app, stays open.
TEST_F(RewardStoryPopupTest, AClipThatFailsClosesOnlyItsOwnPopup) {
    bool isBeneathClosed = false;
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_WEBVIEW, [&] { isBeneathClosed = true; });
    const Ref<RewardStoryPopup> popup(&ShowOffer());
    popup->rewardStatus = RewardStoryPopup::REWARD_STATUS::FAILED;
    RunSeconds(2);
    EXPECT_FALSE(popup);
    EXPECT_NE(Scene::TryFind("MessagePopup(Clone)"), nullptr);
    EXPECT_FALSE(isBeneathClosed);
    EXPECT_TRUE(service.Calls("/api/reward_play_api.php").empty());
}

TEST_F(RewardStoryPopupTest, WithoutAClipToPlayOnlyTheMessageAndItsCloseRemain) {
    const RewardStoryPopup& popup = ShowOffer(0);
    EXPECT_TRUE(popup.Find("MessageContainer").IsActiveSelf());
    EXPECT_FALSE(popup.Find("PlayRewardContainer").IsActiveSelf());
}
