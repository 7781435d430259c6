// How a chat moves on at the end of a script, and how it is left at the end of its chapter.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/scene/SceneName.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/chat/ChatController.h"
#include "app/story/chat/ChatDialog.h"
#include "app/story/chat/ScriptEngineChatController.h"
#include "app/story/dialogs/NLoveDialog.h"
#include "app/story/dialogs/NSecretDialog.h"
#include "app/story/play/PersonalConfig.h"
#include "engine/Log.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioPlayer.h"
#include "framework/TXAppConfig.h"
#include "framework/store/TXPermanentData.h"
#include "platform/draw/Texture.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "tests/app/core/CoreTest.h"
#include "tests/app/story/play/BridgeEngine.h"

using namespace SessionDataKey;
using PrefsDataKey::STORY_CLEAR_COUNT;

namespace {

struct EndingBridge : ScriptEngineChatController {
    using ScriptEngineChatController::_Handler;
    using ScriptEngineChatController::OnStoryStarted;
};
REGISTER_COMPONENT(EndingBridge);

class ChatEndTest : public StoryEndTest {
protected:
    ChatEndTest() : StoryEndTest(9) {
        SessionData::Set(CHAT_STORY_FLAG, true);
        SessionData::Set(COMIC_STORY_FLAG, false);
        bridge = &Layout::Parse(R"(
            <Node>
              <Node name="Chat" component="EndingBridge,ChatController,ChatSelectController" view="@." menu="@Menu"
                    ChatController.list="@List" ChatSelectController.list="@List" tapHint="@Hint"
                    nextPrompt="Prefabs/Scene/ChatPlay/ChatUrgeNext">
                <Node name="List" component="ChatDialog" scrollView="@Talk/ScrollPanel"
                      childRoot="@Talk/ScrollPanel/Items" title="@Title" background="@Picture" defaultBackground="@Plain">
                  <ScrollArea name="Talk" size="480,600"><Node name="Items"/></ScrollArea>
                  <Label name="Title"/><Picture name="Picture"/><Node name="Plain"/>
                </Node>
                <ReaderMenu name="Menu" class="ChatMenuDialog"/>
                <Node name="Hint"/>
              </Node>
              <Include src="Prefabs/Story/NLoveDialog"/>
              <Include src="Prefabs/Story/NSecretDialog"/>
            </Node>)",
                                "ChatEnd")
                      .Instantiate(Root())
                      .Find<EndingBridge>("Chat");
        RunFrames();
        GiveEngine(*bridge);
        // A prologue of a main genre, and the story after it, of character 15.
        MasterDao::mGstoryDao.setList(Json::Parse(R"({
            "9301": {"gsid": 9301, "geid": 1, "tid": 9, "cid": 0, "st": 1, "sort": 1},
            "9302": {"gsid": 9302, "geid": 1, "tid": 9, "cid": 15, "st": 2, "sort": 2}})"));
        Tarnix::TXPermanentData::SetData(STORY_CLEAR_COUNT, "7");
    }

    /// The record in play, at the end of a prologue that the reader has finished.
    static std::shared_ptr<PersonalConfig> EndOfPrologue() {
        const auto config = PersonalConfig::Current();
        config->GstoryId = 9301;
        config->NextGstoryTypeId = "9302";
        config->IsClear = config->IsFreePlayEnd = PersonalConfig::Tribool::TRUE;
        config->Score = 40;
        return config;
    }

    static Node& Root() {
        Node& root = Node::Create("Root");
        root.Add<::Root>();
        return root;
    }

    ChatDialog& Dialog() const { return bridge->GetNode().Find<ChatDialog>("List"); }

    /// Shows a line of the chat, then ends script 20111 of story type 201, telling `answered` what the end says.
    void EndScriptAfterALine(std::optional<bool>* answered) {
        const ScriptEngine::Player player;
        ScriptEngine::Line line(player);
        line.articleText = std::make_shared<ScriptEngine::ArticleText>();
        line.articleText->Message = "It rained.";
        Dialog().AddLine(line);
        const auto sent = std::make_shared<PersonalConfig>();
        sent->GstoryTypeId = "201";
        sent->MScenarioId = 20111;
        bridge->StartTask(
            [](EndingBridge* bridge, std::shared_ptr<PersonalConfig> config, std::optional<bool>* told) -> Task {
                *told = co_await bridge->OnEndScript(config);
            }(bridge, sent, answered));
    }

    EndingBridge* bridge;
};

}  // namespace

// The reply names the next script: the record is set on it, and the talk begins again at the top of an empty list.
TEST_F(ChatEndTest, TheNextScriptOfTheReplyIsTheOneTheRecordMovesTo) {
    service.Command(
        R"(fail /api/story_end_api.php patch . {"next_scenario_id":"20112","next_gstory_type_id":"201","next_script_id":"s2"} times 1)");
    SessionData::Set(CHAT_STORY_RESTART_FLAG, true);
    const auto config = PersonalConfig::Current();
    config->GstoryTypeId = "201";
    config->MScenarioId = 20111;
    const ScriptEngine::Player player;
    ScriptEngine::Line line(player);
    line.articleText = std::make_shared<ScriptEngine::ArticleText>();
    line.articleText->Message = "It rained.";
    Dialog().AddLine(line);
    ScriptEngine::Log::Singleton().Clear();

    const auto sent = std::make_shared<PersonalConfig>();
    sent->GstoryTypeId = config->GstoryTypeId;
    sent->MScenarioId = config->MScenarioId;
    EXPECT_TRUE(Await(bridge->OnEndScript(sent)));

    const auto calls = service.Calls("/api/story_end_api.php");
    ASSERT_EQ(calls.size(), 1u);
    const Json& post = calls[0]["params"];
    EXPECT_EQ(post["gstory_id"].ToString(), "201");
    EXPECT_EQ(post["scenario_id"].ToInt(), 20111);
    EXPECT_EQ(post["title_id"].ToInt(), 9);
    EXPECT_EQ(post["reward_chapter_appli_flag"].ToInt(), 1);
    EXPECT_FALSE(post.Has("choice_answer")) << post.Dump();

    EXPECT_EQ(SessionData::Get(SCENARIO_ID), 20112);
    EXPECT_EQ(config->GstoryTypeId, "201");
    EXPECT_EQ(config->GotoScenarioId, "s2");
    EXPECT_EQ(config->MScenarioId, 20112);
    EXPECT_NE(ScriptEngine::Log::Singleton().Info().find("GOTO: 201.s2.20112"), std::string::npos);
    EXPECT_FALSE(SessionData::Get(CHAT_STORY_RESTART_FLAG));
    EXPECT_TRUE(Dialog().GetNode().Find("Talk/ScrollPanel/Items").ChildCount() == 0);
    EXPECT_FLOAT_EQ(Dialog().AddLine(line).position.y, ChatDialog::COMMENT_INIT_Y);
}

// A chapter without a name is titled by its number.
TEST_F(ChatEndTest, AChapterWithoutANameIsTitledByItsNumber) {
    const std::pair<const char*, const char*> cases[] = {{R"({"chapter_no": 3, "chapter_name": ""})", "Episode 3"},
                                                         {R"({"chapter_no": 3, "chapter_name": "Rain"})", "Rain"}};
    for (const auto& [reply, title] : cases) {
        PersonalConfig config;
        bridge->OnStoryStarted(Json::Parse(reply), config);
        EXPECT_EQ(Dialog().GetNode().Find<Label>("Title").PlainText(), title) << reply;
    }
}

// The end of a prologue leads to the clear scene, which then opens the title's page on the
// character of the story after it; the story end is counted.
TEST_F(ChatEndTest, TheEndOfAPrologueLeadsToItsTitlesPageOnTheNextStorysCharacter) {
    EndOfPrologue();
    bridge->_Handler->Finish();
    RunFrames(3);
    EXPECT_FALSE(IsRunningScene(SceneName::ClearPopupScene));
    ASSERT_TRUE(RunUntil([] { return IsRunningScene(SceneName::ClearPopupScene); }, 30));
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(STORY_CLEAR_COUNT), "8");
    EXPECT_EQ(SessionData::Get(SCENE_NAME), SceneName::TitleScene);
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_TITLE_ID), 9);
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_SELECT_TAB_FROM_WEBVIEW), 2);
    EXPECT_EQ(SessionData::Get(WEBVIEW_POPUP_FLAG), 0);
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_SELECT_CHARA), 15);
}

// A free play's end shows the love meter first, then the notice of what was released; the end is counted after both.
TEST_F(ChatEndTest, AFreePlaysEndShowsTheLoveMeterBeforeTheNoticeAndCountsAfterBoth) {
    const std::string folder = Tarnix::TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT() + "9/";
    for (const char* file : {KestleConfig::NEEDLE_OBJECT_FILE_NAME, KestleConfig::BRANCH_OBJECT_FILE_NAME,
                             KestleConfig::FRONT_OBJECT_FILE_NAME, KestleConfig::UNDER_OBJECT_FILE_NAME}) {
        Files::Write(folder + file, Texture::White()->EncodePng());
    }
    const auto config = EndOfPrologue();
    config->BranchScore = 10;
    config->ClearDialogNumber = 2;
    bridge->_Handler->Finish();
    ASSERT_TRUE(RunUntil([] { return NLoveDialog::Singleton()->IsShowing(); }, 5));
    EXPECT_FALSE(NSecretDialog::Singleton()->IsShowing());
    NLoveDialog::Singleton()->Hide();
    ASSERT_TRUE(RunUntil([] { return NSecretDialog::Singleton()->IsShowing(); }, 5));
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(STORY_CLEAR_COUNT), "7");
    NSecretDialog::Singleton()->OnPressOk();
    ASSERT_TRUE(RunUntil([] { return IsRunningScene(SceneName::ClearPopupScene); }, 30));
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(STORY_CLEAR_COUNT), "8");
}

// A prologue of the one hidden genre that leads to its title leads there too.
TEST_F(ChatEndTest, APrologueOfTheHiddenGenreOfProloguesLeadsToItsTitlesPage) {
    MasterDao::mGenreDao.Read(Json::Parse(R"([{"id": 1, "type": 1, "sort": 1}, {"id": 7, "type": 3, "sort": 3}])"));
    MasterDao::mGstoryDao.setList(Json::Parse(R"({
        "9301": {"gsid": 9301, "geid": 7, "tid": 9, "cid": 0, "st": 1, "sort": 1},
        "9302": {"gsid": 9302, "geid": 1, "tid": 9, "cid": 15, "st": 2, "sort": 2}})"));
    EndOfPrologue();
    bridge->_Handler->Finish();
    ASSERT_TRUE(RunUntil([] { return IsRunningScene(SceneName::ClearPopupScene); }, 30));
    EXPECT_EQ(SessionData::Get(SCENE_NAME), SceneName::TitleScene);
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_TITLE_ID), 9);
    EXPECT_EQ(SessionData::Get(TITLE_SCENE_SELECT_CHARA), 15);
}

// The return button leaves for the clear scene at once: no meter, and the story end is not counted.
TEST_F(ChatEndTest, TheReturnButtonLeavesAtOnceWithoutCountingTheEnd) {
    EndOfPrologue();
    bridge->onClickReturnButton();
    RunFrames(3);
    EXPECT_FALSE(NLoveDialog::Singleton() && NLoveDialog::Singleton()->IsShowing());
    EXPECT_TRUE(Reaches(SceneName::ClearPopupScene));
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(STORY_CLEAR_COUNT), "7");
    EXPECT_NE(SessionData::Get(SCENE_NAME), SceneName::TitleScene);
}

// A prologue of any other hidden genre leads back where the reader came from.
TEST_F(ChatEndTest, APrologueOfAnotherHiddenGenreLeadsBackWhereTheReaderCameFrom) {
    MasterDao::mGenreDao.Read(Json::Parse(R"([{"id": 4, "type": 3, "sort": 1}, {"id": 7, "type": 3, "sort": 3}])"));
    MasterDao::mGstoryDao.setList(Json::Parse(R"({
        "9301": {"gsid": 9301, "geid": 4, "tid": 9, "cid": 0, "st": 1, "sort": 1},
        "9302": {"gsid": 9302, "geid": 1, "tid": 9, "cid": 15, "st": 2, "sort": 2}})"));
    SessionData::Set(SCENE_NAME, SceneName::HomeScene);
    EndOfPrologue()->IsFreePlayEnd = PersonalConfig::Tribool::FALSE;
    bridge->_Handler->Finish();
    ASSERT_TRUE(RunUntil([] { return IsRunningScene(SceneName::ClearPopupScene); }, 30));
    EXPECT_EQ(SessionData::Get(SCENE_NAME), SceneName::HomeScene);
    EXPECT_FALSE(SessionData::Has(TITLE_SCENE_SELECT_CHARA));
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(STORY_CLEAR_COUNT), "8");
}

// A script's end that brings no reply leaves the talk and the session as they were; only the restart mark goes.
TEST_F(ChatEndTest, AScriptsEndWithoutAReplyLeavesTheTalkAsItWas) {
    service.Command("fail /api/story_end_api.php http 500 times 1");
    SessionData::Set(CHAT_STORY_RESTART_FLAG, true);
    SessionData::Set(SCENARIO_ID, 5);
    std::optional<bool> answered;
    EndScriptAfterALine(&answered);
    RunSeconds(2);
    GiveUp();
    ASSERT_TRUE(RunUntil([&] { return answered.has_value(); }, 10));
    EXPECT_FALSE(*answered);
    EXPECT_FALSE(SessionData::Get(CHAT_STORY_RESTART_FLAG));
    EXPECT_EQ(SessionData::Get(SCENARIO_ID), 5);
    EXPECT_EQ(Dialog().GetNode().Find("Talk/ScrollPanel/Items").ChildCount(), 1u);
}

// An answered end empties the list for the next script, and is done a frame after that.
TEST_F(ChatEndTest, AnAnsweredEndIsDoneAFrameAfterTheListIsEmptied) {
    service.Command(
        R"(fail /api/story_end_api.php patch . {"next_scenario_id":"20112","next_gstory_type_id":"201","next_script_id":"s2"} times 1)");
    std::optional<bool> answered;
    EndScriptAfterALine(&answered);
    int frame = 0, emptiedAt = -1, answeredAt = -1;
    while (frame < 600 && answeredAt < 0) {
        RunFrames(1);
        ++frame;
        if (emptiedAt < 0 && Dialog().GetNode().Find("Talk/ScrollPanel/Items").ChildCount() == 0) emptiedAt = frame;
        if (answered) answeredAt = frame;
    }
    ASSERT_GE(emptiedAt, 0);
    EXPECT_TRUE(*answered);
    EXPECT_EQ(answeredAt, emptiedAt + 1);
}
