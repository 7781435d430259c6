// What the end of a chat's script leaves for what follows.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/story/chat/ScriptEngineChatController.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Root.h"
#include "tests/support/SceneTest.h"

using namespace SessionDataKey;

namespace {

struct Bridge : ScriptEngineChatController {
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
