// The fixture for playing a story: a real landscape stage of 800x450 with its host, and the least of an app around it.
//
//     Play(script);
//     TapStage();
//     EXPECT_EQ(Message(), "Second line");
//
// An error in the engine's log fails the test, unless the test takes it with `TakeErrors`.
#pragma once

#include "engine/SiteConfig.h"
#include "engine/player/PermanentMemory.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/stage/HierarchyBuilder.h"
#include "platform/core/Screen.h"
#include "tests/engine/Script.h"
#include "tests/support/Gestures.h"
#include "tests/support/PixelTest.h"

namespace ScriptEngine {

struct Landscape : Site::DisplayConfig {
    OrientationType Orientation() const override { return OrientationType::HORIZONTAL; }
    Config::DisplayFitCode DisplayFit() const override { return Config::DisplayFitCode::WIDTH; }
    Rect BasicSize() const override { return {0, 0, 800, 450}; }
};

class StageTest : public PixelTest {
protected:
    static constexpr auto kScriptId = "101";

    // Notes what the engine reports. A test, or a dialog that it adds, may replace any of the callbacks.
    struct Controller : Component, Site::IController {
        void OnEngineAwake() override {}
        void OnEngineStart(std::shared_ptr<Config>) override {
            DelegateEngine2Site& calls = Engine().Engine2Site;
            calls.OnBeforeLoadScript.Set([this](auto) { ++fetches; });
            calls.OnAfterLoadScript.Add(
                [this](auto config) { events.push_back("loaded " + config->ScenarioId.value_or("")); });
            calls.OnEndScript.Set([this](auto) { events.push_back("ended"); });
            calls.OnGotoAnotherScene.Set([this](auto) { events.push_back("left"); });
            calls.OnShowLoading.Add([this](bool isShown) { isLoading = isShown; });
            calls.OnShowSkip.Set([this](bool isShown) { showsSkip = isShown; });
            calls.OnShowBackward.Set([this](bool isShown) { showsBackward = isShown; });
            calls.OnShowForward.Set([this](auto progress) { showsForward = progress.has_value(); });
            calls.OnShowSelector.Set([this](auto, auto handler) { choose = handler; });
            calls.OnShowText.Add([this](auto text) {
                if (text) texts.push_back(text->Message);
            });
        }

        std::vector<std::string> events;
        std::vector<std::string> texts;  // every one that was shown
        SelectChoiceHandler choose;      // of the last choice shown
        int fetches = 0;                 // frames in which the script was missing
        bool isLoading = true;
        bool showsSkip = false;
        bool showsForward = false;
        bool showsBackward = false;
    };

    StageTest() {
        Screen::SetOrientation(Screen::Orientation::Landscape);
        Screen::Resize(800, 450);
        Site::DisplayConfig::SetInstance(std::make_shared<Landscape>());
        HierarchyBuilder::SetMainController(app);
    }
    ~StageTest() override { EXPECT_EQ(TakeErrors(), ""); }

    static StoryHandler& Engine() { return *StoryHandler::Singleton(); }

    std::filesystem::path CacheFile(const std::string& id = kScriptId) const { return dataDir.path / (id + ".bytes"); }

    // Returns with the host started, and waiting for the script `kScriptId`.
    void BuildStage() {
        PermanentMemory::Singleton()->SetHash(StoryHandler::MY_SCENE, parameters);
        Node::Create("Builder").Add<HierarchyBuilder>();
        ASSERT_TRUE(RunUntil([] { return StoryHandler::Singleton() && Engine().GetConfig(); }));
    }

    // Returns with the first piece on the stage.
    void Play(const Script& script) { Play(script.Package()); }
    void Play(const std::string& package) {
        if (!StoryHandler::Singleton()) BuildStage();
        Files::Write(CacheFile(), package);
        ASSERT_TRUE(RunUntil([this] { return !app.isLoading; }));
        RunFrames();
    }

    static void TapStage(int times = 1) {
        while (times-- > 0) TapAt({Screen::Width() * 0.5f, Screen::Height() * 0.9f});
    }

    // Of the current piece; empty for one without text.
    static std::string Message() { return Engine().Player.CurrentText ? Engine().Player.CurrentText->Message : ""; }

    Json parameters{{Config::SCENARIO_PARAM, kScriptId},
                    {Config::TEMP_DIR, dataDir.path.string()},
                    {Config::TEMP_AUDIO_DIR, dataDir.path.string()},
                    {Config::FIRST_NAME_PARAM, "Ada"},
                    {Config::LANGUAGE_PARAM, "English"}};
    Controller& app = Node::Create("App").Add<Controller>();
};

}  // namespace ScriptEngine
