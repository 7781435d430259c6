#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/widgets/Carousel.h"
#include "app/vote/VoteAnnounceContainer.h"
#include "app/vote/data/VoteHomeDao.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "tests/app/core/CoreTest.h"
#include "tests/support/Gestures.h"

using namespace SessionDataKey;

class VoteAnnounceContainerTest : public CoreTest {
protected:
    VoteAnnounceContainerTest() {
        RegisterReader();
        SessionData::Set(VOTE_ID, 7);
        Layout::LoadScene("VoteHomeScene");
        EXPECT_TRUE(
            RunUntil([] { return Scene::FindComponent<Carousel>() != nullptr && Strip().Items().size() == 5; }));
        // A first visit's popups, under which the strip waits.
        for (int popup = 0; popup < 10 && CommonPopupManager::IsShowingPopup(); ++popup) {
            CommonPopupManager::ClosePopup();
            RunSeconds(1);
        }
        EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
    }

    static Carousel& Strip() { return *Scene::FindComponent<Carousel>(); }

    /// The banner that rests in the middle and the lit dot, as "2/2", once the strip is at rest.
    static std::string Shown() {
        RunSeconds(0.6);
        std::string shown;
        for (const Ref<Node>& banner : Strip().Items()) {
            if (std::abs(banner->position.x + Strip().GetNode().position.x) < 0.5f) shown += banner->name;
        }
        for (Node* dot : Strip().dots->Children()) {
            if (dot->Get<TweenColor>().Progress() == 1) shown += "/" + dot->name;
        }
        return shown;
    }
};

TEST_F(VoteAnnounceContainerTest, TheBannersAndTheirDotStayTogetherAfterManyAdvances) {
    EXPECT_EQ(Shown(), "0/0");
    RunSeconds(5.5);
    EXPECT_EQ(Shown(), "1/1");
    // 500 advances more, a little quicker than a reader would wait for them.
    Strip().interval = 0.05f;
    for (int advance = 0; advance < 500; ++advance) RunSeconds(0.6);
    Strip().interval = 60;
    const std::string shown = Shown();
    ASSERT_EQ(shown.size(), 3u) << "one banner in the middle and one dot lit";
    EXPECT_EQ(shown[0], shown[2]) << shown;
}

// At rest 500 banners or more from its start, the strip is pulled back by 500 and shows the same banner.
TEST_F(VoteAnnounceContainerTest, AStripFarAwayIsPulledBackByFiveHundredBanners) {
    Strip().interval = 60;
    RunSeconds(0.6);
    Node& strip = Strip().GetNode();
    strip.position.x = -502 * Strip().pitch;
    RunFrames(3);
    EXPECT_FLOAT_EQ(strip.position.x, -2 * Strip().pitch);
    EXPECT_EQ(Shown().substr(0, 1), "2");
}

// An advance of its own goes on from the banner whose cell the strip has reached: left 0.7 of the way to the second,
// it goes to the second, not past it.
TEST_F(VoteAnnounceContainerTest, AnAdvanceGoesOnFromTheCellTheStripHasReached) {
    Strip().interval = 60;
    RunSeconds(1);
    Node& strip = Strip().GetNode();
    strip.position.x = -300;
    RunFrames(2);
    // Idle for over a second, with an interval of 0.5 it moves on in the next frame, once.
    Strip().interval = 0.5f;
    RunFrames(1);
    Strip().interval = 60;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(strip.position.x, -Strip().pitch);
}

// The strip travels on with each advance, past its first lap. Each advance comes once the glide before it has ended,
// as with the real interval: one that came during a glide would go on from the cell reached, the same again.
TEST_F(VoteAnnounceContainerTest, TheStripTravelsOnPastItsFirstLap) {
    Strip().interval = 0.55f;
    for (int advance = 0; advance < 7; ++advance) RunSeconds(0.6);
    Strip().interval = 60;
    RunSeconds(0.6);
    EXPECT_LE(Strip().GetNode().position.x, -5 * Strip().pitch);
}

// Two banners are shown twice over, the copies named on from the originals, and each copy lights its banner's dot.
TEST_F(VoteAnnounceContainerTest, TwoBannersAreDoubledAndTheCopiesNamedOn) {
    VoteHomeDao::mVoteAnnounceBannerList.resize(2);
    Scene::FindComponent<VoteAnnounceContainer>()->setBanner({});
    std::vector<std::string> names;
    for (const Ref<Node>& banner : Strip().Items()) names.push_back(banner->name);
    EXPECT_THAT(names, testing::ElementsAre("0", "1", "2", "3"));
    EXPECT_EQ(Strip().dots->ChildCount(), 2);
    for (const char* shown : {"1/1", "2/0", "3/1"}) {
        RunSeconds(5.5);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(VoteAnnounceContainerTest, AFingerThatSetsOffAslantSwipesTheBannersOnceItHasGoneTenAcross) {
    Strip().interval = 60;
    RunSeconds(0.6);
    Node& strip = Strip().GetNode();
    const float before = strip.position.x;
    const Vec2 from = PointOf(*Strip().Items()[0]);
    // Nine units up and eight across tell nothing yet.
    DragAndHold(from, {8, 9}, 1);
    EXPECT_EQ(strip.position.x, before);
    DragOn({-30, 0}, 2);
    EXPECT_LT(strip.position.x, before) << "ten units across make it a swipe of the banners";
    Release();

    // Ten units up first give the drag to the page: the banners stay.
    RunSeconds(1);
    const float rested = strip.position.x;
    DragAndHold(PointOf(*Strip().Items()[0]), {2, 14}, 1);
    DragOn({-30, 0}, 2);
    EXPECT_EQ(strip.position.x, rested);
    Release();
}

// The frame that decides a swipe moves the strip by its step; let go while still moving left (the finger left of where
// the frame before saw it), a tenth of the way is enough to go on to the next banner.
TEST_F(VoteAnnounceContainerTest, ASwipeMovesFromItsDecidingFrameAndALetGoGoesOnInItsDirection) {
    Strip().interval = 60;
    RunSeconds(0.6);
    Node& strip = Strip().GetNode();
    ASSERT_EQ(strip.position.x, 0);
    DragAndHold(PointOf(*Strip().Items()[0]), {-12, 1}, 1);
    EXPECT_NEAR(strip.position.x, -12, 0.01);
    DragOn({-38, 0}, 1);
    EXPECT_NEAR(strip.position.x, -50, 0.01);
    Input::PointerUp(Input::Pointer() + Vec2{-10, 0});
    RunFrames(1);
    RunSeconds(0.3);
    EXPECT_NEAR(strip.position.x, -420, 0.01);
    EXPECT_EQ(Shown(), "1/1");
}

// Unlike the home's carousels, the election's banners keep their time under a popup.
TEST_F(VoteAnnounceContainerTest, TheBannersMoveOnUnderAPopup) {
    Strip().interval = 5.5f;
    RunSeconds(1);
    CommonPopupManager::ShowSmallPopupMessage("Wait", CommonPopupManager::ClosePopup);
    RunSeconds(6);
    EXPECT_LT(Strip().GetNode().position.x, 0);
}
