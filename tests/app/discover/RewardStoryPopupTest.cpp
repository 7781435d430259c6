/*
 * Takes the reward story popup from its offer to either a started chapter or a message, on top of
 * an opened home scene. ShowOffer puts the popup up, and the tests press its play button or look
 * at what it shows. Results are read from outside the popup: nodes found by name, the running
 * scene, and the calls that the local service recorded. A clip can play only where a test has made
 * IronSourceManager resident first, and one test leaves it out on purpose.
 */
#include "app/discover/offers/RewardStoryPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/Resident.h"
#include "app/core/services/IronSourceManager.h"
#include "app/discover/DiscoverPaths.h"
#include "platform/host/HostRecord.h"
#include "platform/host/RewardedVideo.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"
#include "tests/app/home/HomeTest.h"

class RewardStoryPopupTest : public HomeTest {
protected:
    static constexpr int kRewardItem = 306013, kScenario = 60131;

    RewardStoryPopupTest() { OpenHome(); }

    // The second that runs before the return gives the popup time to open, so callers can press
    // its button at once. The scene can destroy the popup while a test still holds the reference,
    // so a test that outlives it needs a Ref. Passing 0 for the flag gives the offer without a
    // clip.
    static RewardStoryPopup& ShowOffer(int enablePlayFlag = 1) {
        auto& popup = CommonPopupManager::ShowPopup<RewardStoryPopup>(KestleConfig::POPUP_REWARD);
        popup.gstoryId = 601;
        popup.ShowPopupRewardReleaseItemTypeStory(enablePlayFlag, RewardStoryPopup::REWARD_TYPE_CHAPTER, 0, kRewardItem,
                                                  kScenario, ScriptEngine::E_PlayMode::normal);
        RunSeconds(1);
        return popup;
    }
};

// The popup beneath, the story page in the app, stays open, and the server hears of no end.
TEST_F(RewardStoryPopupTest, AClipThatFailsClosesOnlyItsOwnPopup) {
    Resident<IronSourceManager>("Videos");
    bool isBeneathClosed = false;
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_WEBVIEW, [&] { isBeneathClosed = true; });
    // A Ref turns empty when its popup is destroyed, which is what the check below reads; a plain
    // reference would dangle by then.
    const Ref<RewardStoryPopup> popup(&ShowOffer());
    // This switch is static and outlasts the popup, so it is turned back before the checks and
    // cannot spoil the clips of later tests.
    RewardedVideo::SetShowFails(true);
    popup->OnPlayRewardButton();
    RunSeconds(2);
    RewardedVideo::SetShowFails(false);
    EXPECT_FALSE(popup);
    EXPECT_NE(Scene::TryFind("MessagePopup(Clone)"), nullptr);
    EXPECT_FALSE(isBeneathClosed);
    // The loop also passes when nothing was reported at all; what it rules out is a report with
    // another flag than the start.
    for (const Json& call : service.Calls("/api/reward_play_api.php")) {
        EXPECT_EQ(call["params"]["play_flag"], Json(IronSourceManager::REWARD_PLAY_FLAG_START));
    }
}

// The popup sets only the clip's close and failure callbacks, and they only leave the outcome: the report, the chapter
// and the reward's event follow in the frame's check after the clip has closed.
TEST_F(RewardStoryPopupTest, AClosedClipIsActedOnByTheFramesCheck) {
    auto& videos = Resident<IronSourceManager>("Videos");
    RewardStoryPopup& popup = ShowOffer();
    const auto tracked = [] {
        return std::ranges::count_if(HostRecord::Entries(),
                                     [](const auto& entry) { return entry.call == "Attribution::TrackEvent"; });
    };
    // Opening the home scene may already have tracked events, so the counts below are differences
    // from this number.
    const auto before = tracked();
    // Empty means that the reward callback has not run yet, which a plain 0 could not be told
    // from.
    std::optional<long> trackedWhenWatched;
    videos.SetRewardedCallback([&] { trackedWhenWatched = tracked() - before; });
    popup.OnPlayRewardButton();
    ASSERT_TRUE(RunUntil([&] { return trackedWhenWatched.has_value(); }));
    EXPECT_EQ(*trackedWhenWatched, 0);
    EXPECT_EQ(popup.mPlayFlag, RewardStoryPopup::FLAG_OFF);
    // One frame is enough for the check to run: the flag goes from off to on and exactly one event
    // is added.
    RunFrames(1);
    EXPECT_EQ(popup.mPlayFlag, RewardStoryPopup::FLAG_ON);
    EXPECT_EQ(tracked() - before, 1);
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::StoryScene); }, 8));
    EXPECT_EQ(service.Calls("/api/reward_play_api.php").back()["params"]["play_flag"], Json(1));
}

TEST_F(RewardStoryPopupTest, WithoutTheClipServiceItSaysThereIsNoClip) {
    // With a clip service left alive, the press would start a clip and the message below would not
    // be put to the test.
    ASSERT_FALSE(IronSourceManager::Singleton());
    ShowOffer().OnPlayRewardButton();
    RunSeconds(1);
    EXPECT_NE(Scene::TryFind("MessagePopup(Clone)"), nullptr);
}

TEST_F(RewardStoryPopupTest, WithoutAClipToPlayOnlyTheMessageAndItsCloseRemain) {
    const RewardStoryPopup& popup = ShowOffer(0);
    EXPECT_TRUE(popup.Find("MessageContainer").IsActiveSelf());
    EXPECT_FALSE(popup.Find("PlayRewardContainer").IsActiveSelf());
}

// The popup does not read the end report's answer: when the report fails and the reader gives up its retry, the
// chapter opens all the same.
TEST_F(RewardStoryPopupTest, TheChapterOpensOnceTheEndReportHasEndedEvenWhenItFailed) {
    Resident<IronSourceManager>("Videos");
    RewardStoryPopup& popup = ShowOffer();
    popup.OnPlayRewardButton();
    // The start report has to arrive before the failure is switched on, so that the end report is
    // the one that fails.
    ASSERT_TRUE(RunUntil([&] { return !service.Calls("/api/reward_play_api.php").empty(); }, 5));
    service.Command("fail /api/reward_play_api.php http 500");
    // Looks through the areas that can be tapped now, not the whole scene, for one with a child
    // node "Label" reading "Retry".
    const auto retryOffered = [] {
        for (const Input::Tappable& tappable : Input::TappableAreas()) {
            const Label* label = tappable.area->GetNode().TryFind<Label>("Label");
            if (label && label->PlainText() == "Retry") return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(retryOffered, 10)) << "the request's own notice";
    CommonPopupManager::ClosePopup();  // no retry
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::StoryScene); }, 8));
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), kScenario);
    EXPECT_EQ(service.Calls("/api/reward_play_api.php").back()["params"]["play_flag"], Json(1));
    service.Command("heal /api/reward_play_api.php");
}
