/*
 * Builds whole stages with the landscape and the upright builder on screens of several shapes, and
 * checks the nodes, sizes and camera rectangles that come out. The design size is in stage units
 * and the screen in pixels, so most expected numbers are a screen side times the base height over
 * the screen height, cut to whole units. A controller has to be set before the builder runs, since
 * it is told while the stage is being built. Asset bundles are tested here too, from files written
 * to the test's data folder.
 */
#include "engine/player/stage/AssetBundleManager.h"
#include "engine/player/stage/DisplayManager.h"
#include "engine/player/stage/ParticleEffects.h"
#include "platform/io/Settings.h"
#include "platform/ui/TapArea.h"
#include "tests/engine/player/stage/EffectTest.h"

namespace ScriptEngine {
namespace {

using StageBuilderTest = EffectTest;

// Writes the calls down in one string, so that a test sees their order as well as their number.
struct Bridge : Component, Site::IController {
    void OnEngineAwake() override { calls += "awake "; }
    void OnEngineStart(std::shared_ptr<Config>) override { calls += "start"; }
    std::string calls;
};

std::vector<std::string> ChildNames(const std::string& path) {
    std::vector<std::string> names;
    // Keeps the order of the children, which the callers compare along with the names.
    for (const Node* child : Scene::Find(path).Children()) names.push_back(child->name);
    return names;
}

TEST_F(StageBuilderTest, BuildsOneStageAndTellsItsController) {
    Bridge& bridge = Node::Create("Bridge").Add<Bridge>();
    HierarchyBuilder::SetMainController(bridge);
    BuildLandscape(2400, 1080);
    // Awake comes before start, and each comes once.
    EXPECT_EQ(bridge.calls, "awake start");
    EXPECT_THAT(ChildNames(HierarchyBuilder::GRAPHICS_ROOT),
                ElementsAre("camera_clear", "camera_back", "camera_backeffect", "camera_main", "camera_front",
                            "camera_maineffect", "camera_widget", "particles"));
    EXPECT_EQ(Scene::Find("widget-loading").Get<Panel>().depth, 1700);
    // 2400 * 450 / 1080 is 1000, so the tap area reaches across the whole wide screen.
    EXPECT_THAT(Scene::Find("widget-anywhere").Get<TapArea>().size.value(), IsNear(1000, 450, 0));

    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    // The id is set after the component is added, so the builder must not read it before its first
    // frame.
    Node::Create("Second").Add<HierarchyBuilder>().FisrtScenarioId = "7";
    RunFrames(2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("warning: StoryHandler is loaded ALREADY."));
    EXPECT_EQ(Scene::Root().AllBelow<StoryHandler>().size(), 1u);
    // The second builder adds no second handler, yet its scenario id still reaches the stored
    // story.
    EXPECT_EQ(PermanentMemory::Singleton()->Get("Story"), R"({"scenario_id":"7"})");
}

// The screen is in pixels; the stage and the tap area are in stage units.
struct StageWidthCase {
    Vec2 screen;
    bool isUpright;
    Vec2 stage, tap;
};
struct StageWidthTest : EffectTest, testing::WithParamInterface<StageWidthCase> {};
INSTANTIATE_TEST_SUITE_P(Screens, StageWidthTest,
                         testing::Values(StageWidthCase{{1920, 1200}, false, {720, 450}, {800, 450}},
                                         StageWidthCase{{2400, 1080}, false, {1000, 450}, {1000, 450}},
                                         StageWidthCase{{2436, 1125}, false, {974, 450}, {974, 450}},
                                         StageWidthCase{{1080, 2400}, true, {360, 800}, {800, 800}}));

// The stage is as wide as the screen's shape gives at the base height, in whole units cut down (974.4 is 974), and the
// tap area is at least 800 wide; an upright screen fits the width.
TEST_P(StageWidthTest, TheStageWidthFollowsTheScreenAndTheTapAreaIsAtLeast800Wide) {
    struct Upright : Site::DisplayConfig {
        // The base is 450 by 800 here, so a 1080 by 2400 screen gives 1080 * 800 / 2400 = 360
        // units of width, less than the base itself.
        Rect BasicSize() const override { return {0, 0, 450, 800}; }
    };
    const StageWidthCase& c = GetParam();
    if (c.isUpright) {
        Site::DisplayConfig::SetInstance(std::make_shared<Upright>());
        Screen::SetOrientation(Screen::Orientation::Portrait);
    } else {
        Site::DisplayConfig::SetInstance(std::make_shared<Landscape>());
        Screen::SetOrientation(Screen::Orientation::Landscape);
    }
    Screen::Resize(c.screen.x, c.screen.y);
    Node::Create("Builder").Add<HierarchyBuilder>();
    RunFrames(3);
    EXPECT_EQ(Scene::Find(HierarchyBuilder::GRAPHICS_ROOT).Get<Root>().GetFit(),
              c.isUpright ? Root::Fit::Width : Root::Fit::Height);
    // Compared exactly, which works because the width has been cut to a whole number.
    EXPECT_EQ(Scene::Find("camera_main/center").Get<Widget>().Size(), c.stage);
    EXPECT_EQ(Scene::Find("widget-anywhere").Get<TapArea>().size.value(), c.tap);
}

// The upright builder stops as quietly: the stage it built stays, and no warning is written.
TEST_F(StageBuilderTest, ASecondUprightBuildKeepsTheStageWithoutAWord) {
    Bridge& bridge = Node::Create("Bridge").Add<Bridge>();
    HierarchyVerticalBuilder::SetMainController(bridge);
    BuildVertical(1080, 2400);
    // Kept as a pointer, so that the last check can tell the same stage from an equal one built
    // anew.
    const Node* stage = Scene::TryFind(HierarchyVerticalBuilder::GRAPHICS_ROOT);
    ASSERT_NE(stage, nullptr);
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Node::Create("Second").Add<HierarchyVerticalBuilder>();
    RunFrames(2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The second builder wakes the controller again before it stops, but never tells it of a
    // start.
    EXPECT_EQ(bridge.calls, "awake startawake ");
    EXPECT_EQ(Scene::Root().AllBelow<StoryHandler>().size(), 1u);
    EXPECT_EQ(Scene::TryFind(HierarchyVerticalBuilder::GRAPHICS_ROOT), stage);
}

TEST_F(StageBuilderTest, AVerticalStageFillsTheScreenAndHasFigureLayers) {
    BuildVertical(1080, 2400);
    EXPECT_THAT(ChildNames("main-prefabs"),
                ElementsAre("back_far", "back", "base_r", "base_c", "base_l", "vertical_base", "vertical_face"));
    // The width of 480 is kept and the height follows the screen: 480 * 2400 / 1080 is 1066.7, cut
    // to 1066. The design size below stays at 730 all the same.
    EXPECT_THAT(Scene::Find("widget-anywhere").Get<TapArea>().size.value(), IsNear(480, 1066, 0));
    EXPECT_THAT(stage.Get<Root>().DesignSize(), IsNear(480, 730, 0));
    EXPECT_EQ(HierarchyVerticalBuilder::Singleton()->uiRoot.Get(), &stage.Get<Root>());
    EXPECT_EQ(DisplayManager::Singleton()->CameraRect, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(FireEffect::Singleton()->FrontObject->GetNode().name, "fire");
}

TEST_F(StageBuilderTest, TheStageFillsTheScreensWidthAndAWiderScreenLosesItsTopAndBottom) {
    BuildLandscape();
    auto tooLarge = Plain(kRed);
    // Three times the stage each way, so that whatever is not red on the screen lies outside the
    // stage.
    tooLarge->Add<ActFix>(FarType::BACKGROUND, AnchorType::CENTER, 3).WidthScale = 3;
    LayerOf<ImageEffect>("back-images/background").Setup(tooLarge);

    // Lets the mask behind the stage finish fading in; its pattern is what the margins are later
    // checked for.
    RunSeconds(1.5);

    // The screen, and the stage's size on it: 1200 by 675 on the 1200 by 540 screen, of which the middle 540 shows.
    const std::pair<Vec2, Vec2> fits[] = {
        {{1280, 720}, {1280, 720}}, {{1200, 540}, {1200, 540}}, {{960, 720}, {960, 540}}};
    for (const auto& [screen, shown] : fits) {
        Screen::Resize(screen.x, screen.y);
        RunFrames(2);
        const TexturePtr picture = Renderer::Capture();
        Vec2 red;
        // Counts the red pixels along the middle row and then the middle column, which gives the
        // visible width and height of the stage.
        for (int x = 0; x < screen.x; ++x) red.x += picture->GetPixel(x, screen.y / 2) == kRed;
        for (int y = 0; y < screen.y; ++y) red.y += picture->GetPixel(screen.x / 2, y) == kRed;
        EXPECT_THAT(red, IsNear(shown.x, shown.y, 2)) << screen.x;
        // Of the three screens only 960 by 720 has margins: the stage is 960 * 450 / 800 = 540
        // high, which leaves 90 pixels above and below, and row 20 lies in one of them.
        if (shown.y < screen.y) EXPECT_NE(picture->GetPixel(5, 20), Color::Black()) << "a margin shows the pattern";
    }
}

// The back mask has the stage's own size and its pattern eight tiles across, on any screen; it fades in over a second.
TEST_F(StageBuilderTest, TheBackMaskKeepsTheStagesSizeAndTiles) {
    BuildLandscape(2400, 1080);
    RunFrames(3);
    const Picture& mask = Scene::Find("camera_clear/center/camera_mask").Get<Picture>();
    // Only a few frames have passed since the build, so the fade must still be in its first half.
    EXPECT_LT(mask.color.a, 0.5f);
    for (const Vec2 screen : {Vec2{2400, 1080}, Vec2{1334, 750}, Vec2{960, 720}}) {
        Screen::Resize(screen.x, screen.y);
        RunFrames(2);
        EXPECT_THAT(Scene::Find("camera_clear/center").Get<Widget>().Size(), IsNear(800, 450, 0)) << screen.x;
        EXPECT_THAT(mask.Size(), IsNear(800, 450, 0)) << screen.x;
        // Eight tiles across 800 units make each 100 wide, and 450 / 100 gives 4.5 of them in
        // height, so the tiles stay square.
        EXPECT_EQ(mask.uv, (Rect{0, 0, 8, 4.5f})) << screen.x;
    }
    RunSeconds(1);
    EXPECT_EQ(mask.color.a, 1);
}

TEST_F(StageBuilderTest, FittingTheHeightLeavesMarginsAtTheSides) {
    BuildLandscape(2400, 1080);
    Config config;
    config.DisplayFit = Config::DisplayFitCode::HEIGHT;
    DisplayManager::Singleton()->Adjust(config, HierarchyBuilder::Singleton()->GetCameras());
    // The stage keeps 800 by 450 with 100.5 units free on either side, 1001 in all. The camera's
    // share of the screen is therefore 800 / 1001, or 0.7992.
    EXPECT_EQ(DisplayManager::Singleton()->BackgroundRect, (Rect{100.5f, 0, 800, 450}));
    EXPECT_NEAR(Scene::Find("camera_main").Get<Camera>().viewport.width, 0.7992, 1e-4);

    // A code that is none of the four leaves the stage as the last fit made it.
    config.DisplayFit = static_cast<Config::DisplayFitCode>(7);
    DisplayManager::Singleton()->Adjust(config, HierarchyBuilder::Singleton()->GetCameras());
    EXPECT_EQ(DisplayManager::Singleton()->BackgroundRect, (Rect{100.5f, 0, 800, 450}));
    EXPECT_NEAR(Scene::Find("camera_main").Get<Camera>().viewport.width, 0.7992, 1e-4);
}

TEST_F(StageBuilderTest, ABundleIsLoadedOnceAndABrokenOneNotAtAll) {
    AssetBundleManager& bundles = AssetBundleManager::Singleton();
    for (const char* content : {"first", "second"}) {
        Files::Write(dataDir.path / "my pack", PackageOf(AssetBundle::kMagic, {{"art/rose.png", content}}));
        // The pack is found beside the story file named here. The second round changes the file
        // under the same name, and the bundle loaded first must win.
        bundles.Load(dataDir.path / "story.bytes", "my pack");
    }
    // An entry is asked for by its bare name, without the folder and ending it has in the pack.
    EXPECT_THAT(bundles.Get("my pack", "rose"), testing::Pointee(std::string("first")));
    EXPECT_FALSE(bundles.Get("my pack", "lily"));

    // One byte too many after a complete package is enough to make the bundle broken.
    Files::Write(dataDir.path / "cut", PackageOf(AssetBundle::kMagic, {{"rose", "whole"}}) + "\x09");
    // The name is taken from the end of the address and returned even though nothing was loaded,
    // so only Get tells that the bundle is not there.
    EXPECT_EQ(bundles.Load("file://" + (dataDir.path / "cut").string()), "cut");
    EXPECT_FALSE(bundles.Get("cut", "rose"));
}

}  // namespace
// On a landscape screen the vertical stage fits its height, its width cut to whole units; without a controller it
// says so.
TEST_F(StageBuilderTest, AVerticalStageOnALandscapeScreenFitsItsHeight) {
    // Set before the build, as the builder chooses its fit while it builds; BuildVertical leaves
    // the orientation alone.
    Screen::SetOrientation(Screen::Orientation::Landscape);
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    BuildVertical(2400, 1080);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Main controller is NOT assigned !"));
    EXPECT_EQ(Scene::Find(HierarchyVerticalBuilder::GRAPHICS_ROOT).Get<Root>().DesignSize(), Vec2(480, 730));
    // 2400 * 730 / 1080 is 1622.2, cut to 1622: the tap area spans the wide screen while the
    // design size stays 480 by 730.
    EXPECT_EQ(Scene::Find("widget-anywhere").Get<TapArea>().size.value(), Vec2(1622, 730));
}

}  // namespace ScriptEngine
