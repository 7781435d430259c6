// The chat's bridge as its scene goes.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/story/chat/ScriptEngineChatController.h"
#include "platform/layout/Layout.h"
#include "tests/app/data/DataTest.h"

using namespace SessionDataKey;

namespace {

class ChatBridgeTest : public DataTest {};

}  // namespace

TEST_F(ChatBridgeTest, AChatLeftByAnyRoadLeavesNoMarkThatTheNextStoryIsAChat) {
    SessionData::Set(CHAT_STORY_FLAG, true);
    Layout::LoadScene("PlaySceneChatMode");
    RunFrames();
    // Destroying the node directly goes through no finish or back handling, so the flag has to go
    // without them; the frames that follow let the destruction take effect before it is read.
    Scene::Single<ScriptEngineChatController>()->GetNode().Destroy();
    RunFrames();
    EXPECT_FALSE(SessionData::Get(CHAT_STORY_FLAG));
}
