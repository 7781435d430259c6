// How a stage moves on at the end of a script, and how it is left at the end of its chapter.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/scene/SceneName.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/dialogs/NLoveDialog.h"
#include "app/story/dialogs/NSecretDialog.h"
#include "app/story/play/PersonalConfig.h"
#include "app/story/play/bridge/ScriptEngineController.h"
#include "engine/Log.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioPlayer.h"
#include "engine/player/cache/DownloadClient.h"
#include "engine/player/cache/StoryResource.h"
#include "framework/TXAppConfig.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/draw/Texture.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Root.h"
#include "tests/app/core/CoreTest.h"
#include "tests/app/story/play/BridgeEngine.h"

using namespace SessionDataKey;

namespace {

struct EndingStage : ScriptEngineController {
    using ScriptEngineController::_Handler;
    using ScriptEngineController::OnGotoAnotherScene;
    using ScriptEngineController::OnReceiveFinish;
};
REGISTER_COMPONENT(EndingStage);

class StageEndingTest : public StoryEndTest {
protected:
    StageEndingTest() : StoryEndTest(1) {
        Node& root = Node::Create("Root");
        root.Add<::Root>();
        Layout::Instantiate("Prefabs/Story/PaidChoices", root);
        bridge = &Layout::Parse(R"(
            <Node>
              <Node name="Stage" component="EndingStage"/>
              <Include src="Prefabs/Story/NLoveDialog"/>
              <Include src="Prefabs/Story/NSecretDialog"/>
            </Node>)",
                                "StageEnd")
                      .Instantiate(root)
                      .Find<EndingStage>("Stage");
        RunFrames();
        GiveEngine(*bridge);
    }

    EndingStage* bridge;
};

}  // namespace

// The reply names the next script: the record moves to it, and the cache forgets what it knew of that script.
TEST_F(StageEndingTest, TheNextScriptIsLoadedAnew) {
    const std::string name = ScriptEngine::StoryResource::Instance()->GetCurrentCacheName("10112");
    ScriptEngine::DownloadClient::Singleton().SetStatus(name, ScriptEngine::DownloadClient::CacheStatus::Error);
    service.Command(
        R"(fail /api/story_end_api.php patch . {"next_scenario_id":"10112","next_gstory_type_id":"101","next_script_id":"10112"} times 1)");
    const auto config = PersonalConfig::Current();
    config->GstoryTypeId = "101";
    config->MScenarioId = 10111;
    ScriptEngine::Log::Singleton().Clear();
    EXPECT_TRUE(Await(bridge->OnEndScript(config)));
    EXPECT_EQ(config->GstoryTypeId, "101");
    EXPECT_EQ(config->GotoScenarioId, "10112");
    EXPECT_EQ(config->MScenarioId, 10112);
    EXPECT_NE(ScriptEngine::Log::Singleton().Info().find("GOTO: 101.10112.10112"), std::string::npos);
    const std::string status = ScriptEngine::DownloadClient::Singleton().PrintStatus();
    EXPECT_NE(status.find(name + "=Empty"), std::string::npos) << status;
}

// The chapter's end: the love meter, then the secret notice (a cleared story's store review is asked for before
// it), then the wipe's 0.3 s, and only then the clear scene with the rating asked for.
TEST_F(StageEndingTest, TheMeterThenTheNoticeThenTheWipeThenTheClearScene) {
    const std::string folder = Tarnix::TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT() + "1/";
    for (const char* file : {KestleConfig::NEEDLE_OBJECT_FILE_NAME, KestleConfig::BRANCH_OBJECT_FILE_NAME,
                             KestleConfig::FRONT_OBJECT_FILE_NAME, KestleConfig::UNDER_OBJECT_FILE_NAME}) {
        Files::Write(folder + file, Texture::White()->EncodePng());
    }
    const auto config = PersonalConfig::Current();
    config->GstoryId = 101;
    config->IsClear = config->IsFreePlayEnd = PersonalConfig::Tribool::TRUE;
    config->Score = 40;
    config->BranchScore = 10;
    config->ClearDialogNumber = 2;
    config->RatingPopup = 1;
    bridge->_Handler->Finish();
    ASSERT_TRUE(RunUntil([] { return NLoveDialog::Singleton()->IsShowing(); }, 5));
    EXPECT_FALSE(NSecretDialog::Singleton()->IsShowing());
    NLoveDialog::Singleton()->Hide();
    ASSERT_TRUE(RunUntil([] { return NSecretDialog::Singleton()->IsShowing(); }, 5));
    EXPECT_EQ(SessionData::Get(REVIEW_POPUP_FLAG), 0);
    EXPECT_EQ(SessionData::Get(STORE_REVIEW_POPUP_FLAG), 1);
    NSecretDialog::Singleton()->OnPressOk();
    ASSERT_TRUE(RunUntil([] { return !NSecretDialog::Singleton()->IsShowing(); }, 5));
    const double closed = Clock::Time();
    ASSERT_TRUE(RunUntil([] { return SessionData::Get(REVIEW_POPUP_FLAG) == 1; }, 5));
    EXPECT_GE(Clock::Time() - closed, 0.3 - 0.05);
    EXPECT_EQ(SessionData::Get(REVIEW_GSTORY_ID), 101);
    EXPECT_EQ(SessionData::Get(STORE_REVIEW_POPUP_FLAG), 1);
    ASSERT_TRUE(RunUntil([] { return IsRunningScene(SceneName::ClearPopupScene); }, 30));
}

// Finished by the reader's choice, the engine leaves for the return scene, also for a place of no known kind; the
// choices that stay in the story do nothing.
TEST_F(StageEndingTest, AFinishLeavesUnlessItsPlaceIsInTheStory) {
    using enum ScriptEngine::FinishDestination;
    SessionData::Set(SCENE_NAME, SceneName::TitleScene);
    const auto config = PersonalConfig::Current();
    for (const auto place : {SELECT, EXTRA_SELECT, ITEM_VIEW, COMPLETE_PANEL}) {
        bridge->OnReceiveFinish({place});
        bridge->OnGotoAnotherScene(config);
        RunSeconds(2);
        EXPECT_FALSE(IsRunningScene(SceneName::TitleScene)) << static_cast<int>(place);
    }
    bridge->OnReceiveFinish({static_cast<ScriptEngine::FinishDestination>(7)});
    bridge->OnGotoAnotherScene(config);
    EXPECT_TRUE(Reaches(SceneName::TitleScene));
}
