// The slides that introduce a feature.
#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/home/onboarding/Onboarding.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Sprite.h"
#include "tests/app/home/HomeTest.h"

namespace {

class IntroSlidesTest : public HomeTest {
protected:
    ~IntroSlidesTest() override { Screen::Resize(480, 854); }

    /// Opens the slides of `type` on a screen twice the design's size, with `count` slides.
    TutorialIntroPanel& Open(int type, int count, std::function<void()> close = {}) {
        Screen::Resize(960, 1708);
        std::string slides;
        for (int i = 0; i < count; ++i) slides += std::string(i ? "," : "") + R"({"item_file_name":"s.png"})";
        service.Command("fail /api/get_tutorial_introduction_api.php patch tutorial_info_list [" + slides +
                        "] times 1");
        auto& panel = CommonPopupManager::ShowPopup<TutorialIntroPanel>(TutorialIntroPanel::kPath, std::move(close));
        panel.ShowPopup(type);
        RunSeconds(1);
        return panel;
    }
    static Node& Grid(TutorialIntroPanel& panel) { return panel.GetNode().Find("TutprialIntro/Offset/BannerGrid"); }

    /// Presses on `slide`, moves by each of `steps` pixels in a frame of its own, and lets go `last` further on.
    static void Swipe(Node& slide, std::initializer_list<float> steps, float last) {
        Vec2 at = PointOf(slide.Find("Frame"));
        Input::PointerDown(at);
        RunFrames(1);
        for (float step : steps) {
            at.x += step;
            Input::PointerMove(at);
            RunFrames(1);
        }
        Input::PointerUp(at + Vec2(last, 0));
        RunSeconds(0.5);
    }
};

// The slides follow the finger at the screen's rate, stop at the first and the last, and snap to the next one once
// moved a tenth of a slide while the finger still went that way at the release; else nine tenths are needed.
TEST_F(IntroSlidesTest, TheSlidesFollowTheFingerAndSnapByWhereItWent) {
    TutorialIntroPanel& panel = Open(TutorialIntroPanel::MYROOMEVENT, 3);
    Node& grid = Grid(panel);
    EXPECT_FLOAT_EQ(panel.mScreenRate, 0.5f);
    // The templates wait beside the slides, hidden.
    EXPECT_EQ(grid.TryFind("BannerBase"), nullptr);
    EXPECT_FALSE(panel.GetNode().Find("BannerBase").IsActiveSelf());
    EXPECT_EQ(panel.GetNode().Find("DotGrid").TryFind("DotBase"), nullptr);
    EXPECT_FALSE(grid.Find("0/ButtonTitle").IsActiveSelf());
    EXPECT_TRUE(grid.Find("2/ButtonTitle").IsActiveSelf());
    EXPECT_FALSE(grid.Find("2/LabelSkip").IsActiveSelf());
    EXPECT_FALSE(grid.Find("2/ButtonBgmCheck").IsActiveSelf());

    struct Case {
        std::initializer_list<float> steps;
        float last, x;
        int index;
    };
    for (const Case& c : {Case{{-100, -100}, -10, -500, 1},            // 0.2 of a slide, still going left
                          Case{{-80, 40}, 20, -500, 1},                // 0.04, back the other way
                          Case{{-400, -400, -200}, -10, -1000, 2},     // no further than the last
                          Case{{400, 400, 400, -100}, 0, -500, 1}}) {  // at 0.9, let go at rest
        Swipe(grid.Find(std::to_string(panel.mNowIndex)), c.steps, c.last);
        EXPECT_FLOAT_EQ(grid.position.x, c.x);
        EXPECT_EQ(panel.mNowIndex, c.index);
    }
}

// A feature's room slides close with the music box ticked only when it was ticked an odd number of times; no slides
// close at once.
TEST_F(IntroSlidesTest, TheRoomsLastSlideHoldsTheMusicBox) {
    bool closed = false;
    TutorialIntroPanel& panel = Open(TutorialIntroPanel::MYROOM, 1, [&] { closed = true; });
    Node& slide = Grid(panel).Find("0");
    EXPECT_FALSE(slide.Find("LabelNext").IsActiveSelf());
    ASSERT_TRUE(slide.Find("ButtonBgmCheck").IsActiveSelf());
    Tap(slide.Find("ButtonBgmCheck"));
    EXPECT_EQ(slide.Find<Sprite>("ButtonBgmCheck").SpriteName(), "btn_check_on");
    Tap(slide.Find("ButtonTitle"));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(SessionData::Get(SessionDataKey::MYROOM_TUTORIAL_BGM_CHECK_FLAG));

    closed = false;
    Open(TutorialIntroPanel::MYROOM, 0, [&] { closed = true; });
    EXPECT_TRUE(closed);
}

}  // namespace
