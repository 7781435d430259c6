#include "app/story/dialogs/NOptionDialog.h"
#include "app/story/list/ReaderMenu.h"
#include "platform/host/HostRecord.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"
#include "tests/engine/StageTest.h"

namespace {

using namespace ScriptEngine;

class OptionsTest : public StageTest {
protected:
    OptionsTest() {
        BuildStage();
        Node& root = Node::Create("UIRoot");
        root.SetLayer(Layer("UI"));
        root.Add<Root>(Vec2{800, 450});
        Node& camera = root.AddChild("Camera");
        camera.Add<Camera>().depth = 50;
        Layout::Instantiate("Prefabs/Story/NOptionDialog", camera);
        RunFrames();
    }

    static NOptionDialog& Options() { return *NOptionDialog::Singleton(); }

    static void Open() {
        Options().Show(Engine().Setting());
        RunFrames();
    }

    /// Each slider is 200 wide, and a tap puts it where it lands.
    static void SetSlider(const char* name, float value) {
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
    EXPECT_NEAR(PlaySetting::Load().SeVolume, PlaySetting().SeVolume, 0.01);

    SetSlider("Music", 0.4f);
    EXPECT_NEAR(Engine().Setting().VoiceVolume, 0.2, 0.01);
}

TEST_F(OptionsTest, TheBoardAndVibrationTakeTheirPlacesAFrameAfterTheVolumes) {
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
    const bool checkedBefore = Options().Find("Sheet/VibrationOn/Check").IsActiveSelf();

    RunFrames();
    EXPECT_NEAR(Options().Find<Slider>("Sheet/Board").Value(), 0.8, 1e-6);
    EXPECT_NEAR(Options().Find<Widget>("Sheet/Scenery/Preview").color.a, 0.8, 1e-6);
    EXPECT_TRUE(Options().Find("Sheet/VibrationOn/Check").IsActiveSelf());
    EXPECT_FALSE(Options().Find("Sheet/VibrationOff/Check").IsActiveSelf());
    EXPECT_FALSE(checkedBefore);
}

TEST_F(OptionsTest, EitherWayOutStoresTheBoardAndVibration) {
    const std::function<void()> closes[] = {[] { Tap(Options().Find("Sheet/CloseButton")); }, [] { TapAt({20, 20}); }};
    const auto buzzes = [] { return HostRecord::SubjectsOf("Device::Vibrate").size(); };
    Engine().OnSetVibration(false);
    float board = 0.8f;
    for (const auto& close : closes) {
        Open();
        SetSlider("Board", board);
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
        EXPECT_EQ(buzzes(), before + 1);
        EXPECT_FALSE(PlaySetting::Load().EnableVibrate);
        board = 0.3f;
    }
}

}  // namespace
