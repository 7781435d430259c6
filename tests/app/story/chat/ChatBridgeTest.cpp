// What the end of a chat's script leaves for what follows.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/story/chat/ChatController.h"
#include "app/story/chat/ChatDialog.h"
#include "app/story/chat/ScriptEngineChatController.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioPlayer.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "tests/engine/Script.h"
#include "tests/support/SceneTest.h"

using namespace SessionDataKey;

namespace {

struct Bridge : ScriptEngineChatController {
    using ScriptEngineChatController::_Handler;
    using ScriptEngineChatController::OnStoryEnded;
};
REGISTER_COMPONENT(Bridge);

class ChatBridgeTest : public SceneTest {
protected:
    ChatBridgeTest() {
        Node& root = Node::Create("Root");
        root.Add<Root>();
        bridge = &Layout::Parse(R"(
            <Node component="Bridge,ChatController,ChatSelectController" view="@." menu="@Menu"
                  ChatController.list="@List" ChatSelectController.list="@List" tapHint="@Hint">
              <Node name="List" component="ChatDialog" scrollView="@Talk/ScrollPanel" childRoot="@Talk/ScrollPanel/Items"
                    title="@Title" background="@Picture" defaultBackground="@Plain">
                <ScrollArea name="Talk" size="480,600"><Node name="Items"/></ScrollArea>
                <Label name="Title"/><Picture name="Picture"/><Node name="Plain"/>
              </Node>
              <ReaderMenu name="Menu" class="ChatMenuDialog"/>
              <Node name="Hint"/>
            </Node>)",
                                "Chat")
                      .Instantiate(root)
                      .Get<Bridge>();
        RunFrames();
    }

    Bridge* bridge;
};

}  // namespace

TEST_F(ChatBridgeTest, TheNextScriptNamedByTheReplyIsTheOneInPlayEvenWhenThereIsNone) {
    SessionData::Set(SCENARIO_ID, 50111);
    const std::pair<const char*, int> cases[] = {
        {R"({"next_scenario_id": "50112"})", 50112}, {R"({})", 50112}, {R"({"next_scenario_id": 0})", 0}};
    for (const auto& [text, scenarioId] : cases) {
        const Json reply = Json::Parse(text);
        PersonalConfig config;
        config.Parse(reply);
        bridge->OnStoryEnded(reply, config);
        EXPECT_EQ(SessionData::Get(SCENARIO_ID), scenarioId) << text;
    }
}

// The chat is left at once, and whatever is placed after that begins at the top again, with no gap after narration.
TEST_F(ChatBridgeTest, TheReturnButtonPutsTheNextItemBackAtTheTop) {
    ChatDialog& dialog = bridge->GetNode().Find<ChatDialog>("List");
    const ScriptEngine::Player player;
    const auto add = [&](std::string message) -> Node& {
        ScriptEngine::Line line(player);
        line.articleText = std::make_shared<ScriptEngine::ArticleText>();
        line.articleText->Speaker = "Jules";
        line.articleText->Message = std::move(message);
        return dialog.AddLine(line);
    };
    add("The umbrella is green, enormous and not yours.");
    bridge->State = PlayBridge::ControllState::READY;
    auto& engine = Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
    engine.AudioPlayerBgm = engine.AudioPlayerSe = engine.GetNode().Add<ScriptEngine::AudioPlayer>();
    bridge->_Handler = engine;
    bridge->onClickReturnButton();
    EXPECT_FLOAT_EQ(add("\"Is he hurt?\"").position.y, ChatDialog::COMMENT_INIT_Y);
}

// A line among the options takes no row, and a tap on an option's row makes the story go on with that option.
TEST_F(ChatBridgeTest, ATapOnAnOptionPlaysThatOptionWhateverStandsBetweenTheOptions) {
    ScriptEngine::Script script;
    script.Ask({{"Go left", "left"}, {"Go right", "right"}, {"Stay", "stay"}})
        .UnitsInsert(1, std::make_shared<ScriptEngine::ArticleText>());
    script.Say({"left", "right", "stay"});
    auto& rows = bridge->Get<ChatSelectController>();
    for (const auto& [option, message] : {std::pair{"Stay", "stay"}, {"Go right", "right"}, {"Go left", "left"}}) {
        auto config = std::make_shared<ScriptEngine::Config>();
        ScriptEngine::Player player;
        player.SetConfig(config);
        player.Load(script.story, *config);
        rows.ShowSelector(*player.CurrentSelector, [&](int index) { player.SelectChoice(index); });
        std::vector<std::string> shown;
        ChatSelectItem* tapped = nullptr;
        for (ChatSelectItem* item : bridge->GetNode().Find("List").AllBelow<ChatSelectItem>()) {
            shown.push_back(item->GetNode().FindBelow<Label>()->Text());
            if (shown.back() == option) tapped = item;
        }
        EXPECT_THAT(shown, testing::ElementsAre("Go left", "Go right", "Stay"));
        ASSERT_TRUE(tapped);
        tapped->Button_Selected();
        EXPECT_EQ(player.Status, ScriptEngine::Player::StatusType::Playing) << option;
        EXPECT_EQ(player.CurrentText ? player.CurrentText->Message : "", message) << option;
    }
}
