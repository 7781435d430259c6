// What the reply to a script's start makes the bridge fetch ahead.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/story/StoryKeys.h"
#include "app/story/play/StoryHost.h"
#include "app/story/play/bridge/PlayBridge.h"
#include "app/story/play/bridge/ScriptEngineController.h"
#include "app/story/play/bridge/ScriptEngineJsonController.h"
#include "app/story/play/choice/PaidChoices.h"
#include "app/story/play/loader/StoryFiles.h"
#include "app/story/play/loader/VerticalStoryFiles.h"
#include "engine/player/DelegateEngine2Site.h"
#include "framework/resources/ResourceDownloader.h"
#include "framework/store/TXPermanentData.h"
#include "platform/layout/Layout.h"
#include "platform/ui/ProgressBar.h"
#include "tests/support/LocalService.h"

namespace {

struct Bridge : PlayBridge {
    using PlayBridge::OnStoryStarted;

    Traits GetTraits() const override { return {}; }
    bool OnPressAnywhere() override { return false; }
    void LockControls(bool) override {}
    void Prefetch(const std::string& scriptId, const Json&) override { fetched.push_back(scriptId); }

    std::vector<std::string> fetched;
};

struct LandscapeBridge : ScriptEngineController {
    ~LandscapeBridge() override {
        if (triedAtEnd) *triedAtEnd = isTry;
    }
    void Started(const Json& reply, PersonalConfig& config) { OnStoryStarted(reply, config); }
    using PlayBridge::isTry;
    using PlayBridge::SetEngineCalls;
    /// Where the bridge leaves its mark as it goes with its scene.
    bool* triedAtEnd = nullptr;
};

struct VerticalBridge : ScriptEngineJsonController {
    void Started(const Json& reply, PersonalConfig& config) { PlayBridge::OnStoryStarted(reply, config); }
    using PlayBridge::SetEngineCalls;
    using ScriptEngineJsonController::AwaitPrefetch;
    using ScriptEngineJsonController::StoryStart;
};

/// Bridges that keep the picks they are handed.
struct PickingLandscape : ScriptEngineController {
    void OnChoiceSelected(int index) override { picks.push_back(index); }
    std::vector<int> picks;
};

struct PickingVertical : ScriptEngineJsonController {
    void OnChoiceSelected(int index) override { picks.push_back(index); }
    std::vector<int> picks;
};

class StoryStartTest : public LocalServiceTest {
protected:
    StoryStartTest() {
        RegisterReader();
        Await(MasterDao::Using(false));
        SessionData::Set(SessionDataKey::TITLE_ID, 1);
    }

    Bridge bridge;
    PersonalConfig config;
};

}  // namespace

TEST_F(StoryStartTest, TheScriptsThatMayFollowAreFetchedInTheirOrderPassingOverANullOne) {
    bridge.OnStoryStarted(Json::Parse(R"({"following_next_script_id": {"b": 12, "a": "11"}})"), config);
    EXPECT_EQ(bridge.fetched, (std::vector<std::string>{"12", "11"}));

    bridge.fetched.clear();
    bridge.OnStoryStarted(Json::Parse(R"({"following_next_script_id": null})"), config);
    EXPECT_TRUE(bridge.fetched.empty());
    bridge.OnStoryStarted(Json::Parse(R"({"following_next_script_id": {"a": 11, "b": null, "c": "13"}})"), config);
    EXPECT_EQ(bridge.fetched, (std::vector<std::string>{"11", "13"}));
}

// The stage takes the reply in its order: the shortcut, the scripts ahead, the coupons, the paid choices, the reminder
// and the chapter. A value that cannot be read ends the reading there, with all that came before it taken.
TEST_F(StoryStartTest, TheStagesStartIsTakenInItsOrderUpToAValueThatCannotBeRead) {
    Layout::Instantiate("Prefabs/Story/PaidChoices", Scene::Root());
    auto& landscape = Node::Create("Bridge").Add<LandscapeBridge>();
    const Json reply = Json::Parse(R"({"contents_name": "c", "story_name": "s", "m_scenario_id": 10111,
                                       "hw_coupon_list": {}, "chapter_id": "x"})");
    EXPECT_FALSE(ReadReply(reply, [&](const Json& data) { landscape.Started(data, config); }));
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::RESUME_SCENARIO_ID), "10111");
    EXPECT_TRUE(SessionData::Get(SessionDataKey::SELECT_PAY_COUPON_AVAILABLE_FLAG));
    EXPECT_TRUE(config.SelectPay);
    EXPECT_EQ(SessionData::Get(SessionDataKey::CHAPTER_ID), 0);
}

TEST_F(StoryStartTest, AnIdIsReadWhereItIsGivenAndANullOneIsRefused) {
    const Json reply = Json::Parse(R"({"number": 7, "text": "8", "zero": 0, "null": null})");
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"number", 7}, {"text", 8}, {"zero", 0}, {"absent", std::nullopt}};
    for (const auto& [key, id] : cases) {
        EXPECT_EQ(OptionalId(reply, key), id) << key;
        int field = -1;
        EXPECT_EQ(OptionalId(reply, key, field), id.has_value()) << key;
        EXPECT_EQ(field, id.value_or(-1)) << key;
    }
    EXPECT_EQ(RequiredId(reply, "text"), 8);
    EXPECT_EQ(RequiredId<std::string>(reply, "number"), "7");
    int field = -1;
    EXPECT_THROW(OptionalId(reply, "null"), JsonError);
    EXPECT_THROW(OptionalId(reply, "null", field), JsonError);
    EXPECT_THROW(RequiredId(reply, "null"), JsonError);
    EXPECT_THROW(RequiredId(reply, "absent"), JsonError);
    EXPECT_THROW(IdText(reply["null"]), JsonError);
}

TEST_F(StoryStartTest, TheLoadingCardEmptiesItsProgressBarWhenItIsMade) {
    Node& card = Layout::Parse(R"(<Node component="StoryDownloadController" progressBar="@Bar">
                                    <Gauge name="Bar" width="280" value="0.6"/>
                                  </Node>)",
                               "Card")
                     .Instantiate();
    EXPECT_EQ(card.Find<ProgressBar>("Bar").Value(), 0);
    card.SetActive(false);  // it would go on to ask for a script
}

// Each script that may follow is queued and fetched by itself as well; the queue's first run brings the scripts, and
// its second what they name and the device lacks. A script that does not come names nothing, and its own fetch says so.
TEST_F(StoryStartTest, AVerticalStartFetchesTheFollowingScriptsAndThenWhatTheyName) {
    SessionData::Set(SessionDataKey::TITLE_ID, 4);
    const std::string scripts = "contents/encore/json/story/";
    Host(scripts + "901.json",
         R"([{"version": 1}, {"People_Area_Face": "ann_smile", "People_Area_Base": "bob.png"},
             {"People_Area_Face": "x.png.bak", "Sound_Bgm": "song.mp3"}])");
    const std::string folder = StoryFiles::VerticalFolder();
    Files::Write(folder + "img_s/animation/story/chara/bob.png", "here already");

    auto& bridge = Node::Create("Bridge").Add<VerticalBridge>();
    bridge.Started(Json::Parse(R"({"following_next_script_id": {"b": "901", "a": 902}})"), config);
    EXPECT_EQ(QU4::ResourceLoader::ResourceDownloader::RegisteredCount(), 2);
    bridge.StartTask(bridge.AwaitPrefetch());
    RunSeconds(3);

    const std::string chara = "/contents/encore/img_s/animation/story/chara/";
    const std::vector<std::string> paths = TakePaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/" + scripts + "901.json"), 2);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/" + scripts + "902.json"), 2);
    EXPECT_TRUE(CommonPopupManager::IsShowingPopup()) << "902 failed by itself";
    const auto script = std::find(paths.begin(), paths.end(), "/" + scripts + "901.json");
    EXPECT_THAT(std::vector(script, paths.end()),
                testing::IsSupersetOf({chara + "ann_smile.png", chara + "x.png.bak",
                                       std::string("/contents/encore/audio/bgm/song.mp3")}));
    for (const std::string& path : paths) EXPECT_EQ(path.find("bob.png"), std::string::npos) << path;
    EXPECT_TRUE(Files::Exists(folder + "json/story/901.json"));
    EXPECT_TRUE(Files::FolderExists(folder + "audio/"));
    EXPECT_EQ(QU4::ResourceLoader::ResourceDownloader::RegisteredCount(), 0);

    const auto engineConfig = VerticalStoryFiles::CreateEngineConfig();
    for (const auto& dir :
         {engineConfig->TempDir, engineConfig->TempJsonDir, engineConfig->TempAudioDir, engineConfig->LocalDirRoot}) {
        EXPECT_EQ(dir, folder);
    }
    EXPECT_EQ(engineConfig->LocalDirScript, folder + "json/story/");
}

// The engine asks for a missing script every frame: it is fetched once at a time, also for a story downloaded in
// bulk that has lost one. Fetched, the next may be asked for; failed, the mark is cleared and the reader goes back to
// the scene she came from, while the engine goes on asking until its scene has gone.
TEST_F(StoryStartTest, AScriptIsFetchedOnceAtATimeAndAFailureLeavesTheStory) {
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));  // the content host's address
    SessionData::Set(SessionDataKey::GSTORY_ID, 101);
    const std::string scripts = "contents/lantern/gstory/101/scripts/";
    Host(scripts + "10111.bytes", "QS4X");
    PrefsCustomData::Set(PrefsDataKey::BULK_DOWNLOAD_DATA, 101, 0);
    auto& bridge = Node::Create("Bridge").Add<LandscapeBridge>();
    ScriptEngine::DelegateEngine2Site calls;
    bridge.SetEngineCalls(calls);
    const auto record = std::make_shared<PersonalConfig>();
    record->GstoryTypeId = "101";
    const Ref<LandscapeBridge> alive = bridge;
    const auto ask = [&] {
        if (alive) calls.OnBeforeLoadScript(record);
    };
    for (const char* script : {"10111", "10199"}) {
        record->GotoScenarioId = script;
        for (int frame = 0; frame < 3; ++frame) ask();
        RunSeconds(1);
        const std::vector<std::string> paths = TakePaths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "/" + scripts + script + ".bytes"), 1)
            << script << testing::PrintToString(paths);
    }
    EXPECT_TRUE(Files::Exists(StoryFiles::ScriptPath(101, "10111")));
    EXPECT_TRUE(bridge.isTry);
    EXPECT_TRUE(CommonPopupManager::IsShowingPopup());
    bool triedAtEnd = true;
    bridge.triedAtEnd = &triedAtEnd;
    CommonPopupManager::ClosePopup();  // gives up
    EXPECT_TRUE(RunUntil(
        [&] {
            if (IsRunningScene(SceneName::HomeScene)) return true;
            if (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
            ask();
            return false;
        },
        10));
    EXPECT_FALSE(alive);
    EXPECT_FALSE(triedAtEnd);
}

// On the upright stage too a script that has come lets the next be asked for: two scripts that their prefetch missed
// in one scene are each fetched once, and neither leaves the reader waiting.
TEST_F(StoryStartTest, AnUprightSceneFetchesEachMissingScriptOnceInItsTurn) {
    SessionData::Set(SessionDataKey::TITLE_ID, 4);
    const std::string scripts = "contents/encore/json/story/";
    Host(scripts + "911.json", R"([{"version": 1}])");
    Host(scripts + "912.json", R"([{"version": 1}])");
    auto& bridge = Node::Create("Bridge").Add<VerticalBridge>();
    ScriptEngine::DelegateEngine2Site calls;
    bridge.SetEngineCalls(calls);
    const auto record = std::make_shared<PersonalConfig>();
    record->GstoryTypeId = "404";
    for (const char* script : {"911", "912"}) {
        record->GotoScenarioId = script;
        for (int frame = 0; frame < 3; ++frame) calls.OnBeforeLoadScript(record);
        RunSeconds(1);
        const std::vector<std::string> paths = TakePaths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "/" + scripts + script + ".json"), 1)
            << script << testing::PrintToString(paths);
        EXPECT_TRUE(Files::Exists(VerticalStoryFiles::ScriptPath(script))) << script;
    }
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
}

// A second start with the scripts and their files at hand queues nothing: only the script's own fetch goes out.
TEST_F(StoryStartTest, AVerticalStartWithItsFilesAtHandQueuesNothing) {
    SessionData::Set(SessionDataKey::TITLE_ID, 4);
    const std::string script = R"([{"version": 1}, {"Sound_Bgm": "song.mp3"}])";
    Host("contents/encore/json/story/901.json", script);
    Files::Write(StoryFiles::VerticalFolder() + "json/story/901.json", script);
    Files::Write(StoryFiles::VerticalFolder() + "audio/song.mp3", "music");
    auto& bridge = Node::Create("Bridge").Add<VerticalBridge>();
    bridge.Started(Json::Parse(R"({"following_next_script_id": {"a": 901}})"), config);
    EXPECT_EQ(QU4::ResourceLoader::ResourceDownloader::RegisteredCount(), 0);
    bridge.StartTask(bridge.AwaitPrefetch());
    RunSeconds(2);
    std::vector<std::string> fetched;
    for (const std::string& path : TakePaths()) {
        if (path.starts_with("/contents/")) fetched.push_back(path);
    }
    EXPECT_THAT(fetched, testing::ElementsAre("/contents/encore/json/story/901.json"));
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
}

// The choices wait while a vertical start fetches what follows: until a frame after the second run, when what the
// next script names is there. No coupon is offered on this stage.
TEST_F(StoryStartTest, AVerticalStartHoldsTheChoicesUntilWhatFollowsIsFetched) {
    service.Command("set allUnlocked true");
    SessionData::Set(SessionDataKey::TITLE_ID, 4);
    SessionData::Set(SessionDataKey::GSTORY_ID, 401);
    Host("contents/encore/json/story/40121.json", R"([{"version": 1}, {"Sound_Bgm": "song.mp3"}])");
    Host("contents/encore/audio/bgm/song.mp3", "music");
    const Ref<PaidChoices> choices(&Layout::Instantiate("Prefabs/Story/PaidChoices").Get<PaidChoices>());
    auto& bridge = Node::Create("Bridge").Add<VerticalBridge>();
    const auto record = std::make_shared<PersonalConfig>();
    record->MScenarioId = 40111;
    bridge.StartTask(bridge.StoryStart(record));
    EXPECT_TRUE(choices->_OnBusyStartApi);
    ASSERT_TRUE(RunUntil([&] { return !choices->_OnBusyStartApi; }, 10));
    EXPECT_TRUE(Files::Exists(StoryFiles::VerticalFolder() + "audio/song.mp3"));
    EXPECT_TRUE(PaidChoices::CouponInfoList.empty());
    EXPECT_FALSE(SessionData::Get(SessionDataKey::SELECT_PAY_COUPON_AVAILABLE_FLAG));
}

// A pick goes to the bridge of the stage being read, which pays for it first where it has a price: the vertical
// stage's while a vertical story plays, else the landscape one's. A scene without that bridge (a novel's) hands it
// straight to the engine.
TEST_F(StoryStartTest, APickGoesToTheBridgeOfTheStageBeingRead) {
    Layout::Instantiate("Prefabs/Story/PaidChoices");
    std::vector<int> engine;
    const auto handler = [&](int index) { engine.push_back(index); };
    StoryHost().OnChoiceSelected(0, handler);
    auto& landscape = Node::Create("Landscape").Add<PickingLandscape>();
    auto& vertical = Node::Create("Vertical").Add<PickingVertical>();
    StoryHost().OnChoiceSelected(1, handler);
    SessionData::Set(SessionDataKey::VERTICAL_STORY_FLAG, true);
    StoryHost().OnChoiceSelected(2, handler);
    EXPECT_EQ(engine, std::vector<int>{0});
    EXPECT_EQ(landscape.picks, std::vector<int>{1});
    EXPECT_EQ(vertical.picks, std::vector<int>{2});
}

// Leaving a story for home is logged with the scene, the button and the story's keys, each between bars.
TEST_F(StoryStartTest, LeavingAStoryForHomeIsLoggedWithItsKeys) {
    using namespace SessionDataKey;
    SessionData::Set(REAL_NOW_SCENE_NAME, SceneName::StoryScene);
    SessionData::Set(TITLE_ID, 12);
    SessionData::Set(STORY_PLAY_GSTORY_ID, 345);
    SessionData::Set(STORY_PLAY_SCENARIO_ID, 6789);
    StoryHost().LogReturnToTop();
    RunSeconds(1);
    const auto calls = service.Calls(KestleConfig::API_EVENT_LOG);
    ASSERT_EQ(calls.size(), 1u);
    const Json& params = calls[0]["params"];
    EXPECT_EQ(params["action"].ToString(), "button_tap");
    EXPECT_EQ(params["screen"].ToString(), "StoryScene");
    EXPECT_EQ(params["popup"].ToString(), "");
    EXPECT_EQ(params["button"].ToString(), "ReturnTopButton");
    EXPECT_EQ(params["params"].ToString(), "|title=12|story=345|scenario=6789|");
}
