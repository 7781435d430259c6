/*
 * Works the options dialog and the side menu of a stage by taps, presses and frames, and compares
 * what the player sees with what the engine uses and what is stored. The dialog's sliders act on
 * the engine's setting at once, while storing waits until it is closed. The menu tests follow its
 * slide frame by frame against a sine curve. In the menu, IsActive tells where it is heading and
 * changes with the press, while IsShown stays true until a slide out has ended.
 */
#include "app/story/dialogs/NMenuDialog.h"
#include "app/story/dialogs/NOptionDialog.h"

#include <numbers>

#include "app/story/list/ReaderMenu.h"
#include "app/story/play/bridge/PlayBridge.h"
#include "engine/player/dialogs/NBackwardDialog.h"
#include "engine/player/dialogs/NSkipDialog.h"
#include "platform/core/Clock.h"
#include "platform/host/HostRecord.h"
#include "platform/layout/Layout.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "tests/engine/DialogsTest.h"

namespace {

using namespace ScriptEngine;

class OptionsTest : public StageTest {
protected:
    OptionsTest() {
        BuildStage();
        Node& root = Node::Create("UIRoot");
        // The root is 800 by 450, which leaves room beside the sheet for a tap at 20, 20 to count
        // as outside it.
        root.SetLayer(Layer("UI"));
        root.Add<Root>(Vec2{800, 450});
        Node& camera = root.AddChild("Camera");
        camera.Add<Camera>().depth = 50;
        Layout::Instantiate("Prefabs/Story/NOptionDialog", camera);
        RunFrames();
    }

    static NOptionDialog& Options() { return *NOptionDialog::Singleton(); }

    // The board and vibration controls are set a frame after Show, so a test that touches them
    // earlier would have its change overwritten.
    static void Open() {
        Options().Show(Engine().Setting());
        RunFrames();
    }

    /// Each slider is 200 wide, and a tap puts it where it lands.
    static void SetSlider(const char* name, float value) {
        // The offset is counted from the slider's middle: 0.2 gives (0.2 - 0.5) * 200 = -60, and
        // 0.5 gives 0.
        TapAt(PointOf(Options().Find(std::string("Sheet/") + name)) + Vec2{(value - 0.5f) * 200, 0});
    }
};

TEST_F(OptionsTest, OneSliderServesSoundsAndVoicesAndBothAreHeardBeforeTheyAreStored) {
    Open();
    SetSlider("Sound", 0.2f);
    SetSlider("Music", 0.9f);
    const PlaySetting heard = Engine().Setting();
    EXPECT_NEAR(heard.SeVolume, 0.2, 0.01);
    EXPECT_NEAR(heard.VoiceVolume, 0.2, 0.01);
    EXPECT_NEAR(heard.BgmVolume, 0.9, 0.01);
    // The dialog is still open, so the stored volume is the default of a fresh setting and not the
    // 0.2 already heard.
    EXPECT_NEAR(PlaySetting::Load().SeVolume, PlaySetting().SeVolume, 0.01);

    // Moving the music slider must not write the voice volume, which the effects slider has set.
    SetSlider("Music", 0.4f);
    EXPECT_NEAR(Engine().Setting().VoiceVolume, 0.2, 0.01);
}

// The effects slider's knob plays its own sample, as loud as the effects it sets.
TEST_F(OptionsTest, TheSoundSliderPlaysItsSampleAtTheVolumeItSets) {
    Open();
    SetSlider("Sound", 0.2f);
    const AudioSource* sample = Options().Find("Sheet/Sound/Thumb").TryGet<AudioSource>();
    ASSERT_TRUE(sample);
    EXPECT_NEAR(sample->Volume(), 0.2, 0.01);
    EXPECT_TRUE(sample->IsPlaying());
}

TEST_F(OptionsTest, TheDialogOpensAtTheTopOfItsLayer) {
    // The dialog is moved away first, so the 0 checked below must come from Show.
    Options().GetNode().position.y = 37;
    Open();
    EXPECT_EQ(Options().GetNode().position.y, 0);
}

TEST_F(OptionsTest, TheBoardAndVibrationTakeTheirPlacesAFrameAfterTheVolumes) {
    // Vibration starts off, so that the check mark turning on later is a change the test can see.
    Engine().OnSetVibration(false);
    Open();
    Options().Hide();
    PlaySetting setting = Engine().Setting();
    setting.BgmVolume = 0.3f;
    setting.BackBoardColor.a = 0.8f;
    setting.EnableVibrate = true;
    const float boardBefore = Options().Find<Slider>("Sheet/Board").Value();
    Options().Show(setting);
    EXPECT_NEAR(Options().Find<Slider>("Sheet/Music").Value(), 0.3, 1e-6);
    EXPECT_FLOAT_EQ(Options().Find<Slider>("Sheet/Board").Value(), boardBefore);
    // Read before the next frame runs, as the mark is expected to change in that frame.
    const bool checkedBefore = Options().Find("Sheet/VibrationOn/Check").IsActiveSelf();

    RunFrames();
    EXPECT_NEAR(Options().Find<Slider>("Sheet/Board").Value(), 0.8, 1e-6);
    EXPECT_NEAR(Options().Find<Widget>("Sheet/Scenery/Preview").color.a, 0.8, 1e-6);
    EXPECT_TRUE(Options().Find("Sheet/VibrationOn/Check").IsActiveSelf());
    EXPECT_FALSE(Options().Find("Sheet/VibrationOff/Check").IsActiveSelf());
    EXPECT_FALSE(checkedBefore);
}

TEST_F(OptionsTest, EitherWayOutStoresTheBoardAndVibration) {
    // The two ways out are the close button and a tap beside the sheet; both have to store the
    // same things.
    const std::function<void()> closes[] = {[] { Tap(Options().Find("Sheet/CloseButton")); }, [] { TapAt({20, 20}); }};
    const auto buzzes = [] { return HostRecord::SubjectsOf("Device::Vibrate").size(); };
    Engine().OnSetVibration(false);
    float board = 0.8f;
    for (const auto& close : closes) {
        Open();
        SetSlider("Board", board);
        // Taken before the tap, so the count is free of buzzes from the turn before.
        const std::size_t before = buzzes();
        Tap(Options().Find("Sheet/VibrationOn"));
        EXPECT_EQ(buzzes(), before + 1);
        close();
        EXPECT_FALSE(Options().IsShown());
        EXPECT_NEAR(PlaySetting::Load().BackBoardColor.a, board, 0.01);
        EXPECT_NEAR(Engine().Setting().BackBoardColor.a, board, 0.01);
        EXPECT_TRUE(PlaySetting::Load().EnableVibrate);

        Open();
        Tap(Options().Find("Sheet/VibrationOff"));
        close();
        // Still only the one buzz: neither opening the dialog with vibration on nor switching it
        // off adds another.
        EXPECT_EQ(buzzes(), before + 1);
        EXPECT_FALSE(PlaySetting::Load().EnableVibrate);
        // The second way out gets another value, or the 0.8 stored by the first would satisfy its
        // check.
        board = 0.3f;
    }
}

// The stage's menu starts where the scene puts it, shown, and slides out to its hidden place as the square of a
// sine of the time: slow at first, then fast, then slow again. A tap or a short drag does nothing while it slides.
TEST_F(OptionsTest, TheMenuSlidesOutAlongTheSquareOfASine) {
    // At 20 frames a second a frame lasts 0.05 s, so a slide of 0.5 s takes the ten steps counted
    // below.
    Clock::SetFrameRate(20);
    Node& camera = Scene::Find("Camera");
    Layout::Instantiate("Prefabs/Story/NMenuDialog", camera);
    NMenuDialog& menu = *NMenuDialog::Singleton();
    const float shownX = menu.GetNode().position.x, hiddenX = 0;
    ASSERT_EQ(shownX, -150);

    std::vector<float> xs;
    for (int frame = 0; frame < 20 && menu.IsShown(); ++frame) {
        RunFrames();
        // Frames before the slide begins are left out, so xs[0] is the first step and not a
        // resting place.
        if (xs.empty() && menu.GetNode().position.x == shownX) continue;  // not sliding yet
        xs.push_back(menu.GetNode().position.x);
        // In the middle of the slide a press, short drags and the option button are tried; the
        // curve checked below would show any effect on the position.
        if (xs.size() == 3) {
            menu.OnPress(true);
            menu.OnDrag({30, 0});
            menu.OnDrag({-30, 0});
            menu.OnPressOption();
            EXPECT_FALSE(Options().IsShown());
        }
    }
    ASSERT_EQ(xs.size(), 10u);
    for (int step = 1; step <= 10; ++step) {
        const float sine = std::sin(std::numbers::pi_v<float> / 2 * step * 0.05f / 0.5f);
        EXPECT_NEAR(xs[step - 1], shownX + (hiddenX - shownX) * sine * sine, 0.01) << step;
    }
    // Step 3 is 0.3 of the way: the sine of 27 degrees is 0.454, its square 0.206, and -150 * (1 -
    // 0.206) gives -119.08.
    EXPECT_NEAR(xs[2], -119.08, 0.01);
    EXPECT_NEAR(xs[5], -51.82, 0.01);
    EXPECT_NEAR(xs[8], -3.67, 0.01);

    menu.ShowSoon();
    RunFrames(2);
    EXPECT_TRUE(menu.IsActive());
    EXPECT_EQ(menu.GetNode().position.x, shownX);
    // A drag of 30 is still too short and 31 is enough, which fixes the limit between them.
    menu.OnDrag({30, 0});
    EXPECT_TRUE(menu.IsActive());
    menu.OnDrag({31, 0});
    EXPECT_FALSE(menu.IsActive());
    // The menu has only begun to leave, so it still counts as shown.
    EXPECT_TRUE(menu.IsShown());
}

// The menu of a stage with its dialogs and a bridge that is ready, on frames of 0.15 s.
class MenuTest : public DialogsTest {
protected:
    // Reports READY from its creation on and answers the other calls with nothing, so the menu is
    // not held back by a bridge that is still starting.
    struct ReadyBridge : PlayBridge {
        Traits GetTraits() const override { return {}; }
        bool OnPressAnywhere() override { return false; }
        void LockControls(bool) override {}
        void OnCreate() override { State = ControllState::READY; }
    };

    MenuTest() {
        script.Say("One");
        script.Say("Two");
        Read(script);
        Node::Create("Bridge").Add<ReadyBridge>();
        Layout::Instantiate("Prefabs/Story/NMenuDialog", *ui);
        // A frame of 0.05 s at three times the speed passes 0.15 s of game time.
        Clock::SetFrameRate(20);
        Clock::SetTimeScale(3);
    }
    // The time scale belongs to the clock and not to the fixture, so it is put back for the tests
    // that follow.
    ~MenuTest() override { Clock::SetTimeScale(1); }

    static NMenuDialog& Menu() { return *NMenuDialog::Singleton(); }
    static float X() { return Menu().GetNode().position.x; }

    Script script;
};

// Hidden, a press slides the menu in, along the square of a sine, and the same press does not send it back. Coming
// in, it turns auto into the manual speed of its rank and hides the marks of auto, skip and rewind. At rest again, a
// press sends it out.
TEST_F(MenuTest, APressAtRestSlidesTheMenuTheOtherWayAndItsComingEndsAuto) {
    const float shownX = X();
    // Four frames pass 0.6 s, more than the 0.5 s of the slide, so the menu is hidden when the
    // press comes.
    RunFrames(4);
    ASSERT_FALSE(Menu().IsShown());
    ASSERT_EQ(X(), 0);
    // The progress is changed in a copy and handed back, which makes the engine show the mark of
    // auto.
    TextProgress progress = Engine().Progress();
    progress.CurrentSpeed = TextSpeed::AUTO_NORMAL;
    Engine().OnReceiveTextProgress(progress);
    RunFrames();
    ASSERT_TRUE(NAutoPlayDialog::Singleton()->IsShown());
    NSkipDialog::Singleton()->Show(true);
    NBackwardDialog::Singleton()->Show(true);

    Menu().OnPress(true);
    EXPECT_TRUE(Menu().IsActive());
    EXPECT_EQ(Engine().Progress().CurrentSpeed, TextSpeed::MANUAL_NORMAL);
    EXPECT_FALSE(NAutoPlayDialog::Singleton()->IsShown());
    EXPECT_FALSE(NSkipDialog::Singleton()->IsShown());
    EXPECT_FALSE(NBackwardDialog::Singleton()->IsShown());
    // The counts are the time left: 0.5 - 0.15 = 0.35, then 0.20 and 0.05. With 0.35 left the
    // sine's square is 0.794, so the menu has come about a fifth of its way.
    for (const float count : {0.35f, 0.20f, 0.05f}) {
        RunFrames();
        const float sine = std::sin(std::numbers::pi_v<float> / 2 * count / 0.5f);
        EXPECT_NEAR(X(), shownX * (1 - sine * sine), 0.01) << count;
        Menu().OnPress(true);  // nothing while it slides
        EXPECT_TRUE(Menu().IsActive());
    }
    // This frame is longer than the 0.05 s left, so the menu must stop exactly at its place
    // instead of running past it; the next frame shows that it stays.
    RunFrames();
    EXPECT_EQ(X(), shownX);
    RunFrames();
    EXPECT_EQ(X(), shownX);

    Menu().OnPress(true);
    EXPECT_FALSE(Menu().IsActive());
    // The press has only turned the menu round; it counts as hidden after the slide, for which the
    // four frames below are enough.
    EXPECT_TRUE(Menu().IsShown());
    RunFrames(4);
    EXPECT_FALSE(Menu().IsShown());
    EXPECT_EQ(X(), 0);
}

}  // namespace
