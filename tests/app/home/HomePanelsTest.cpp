#include "app/core/SessionData.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/home/onboarding/HomePanels.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/layout/Layout.h"
#include "tests/app/home/HomeTest.h"
#include "tests/support/Gestures.h"

namespace {

class HomePanelsTest : public HomeTest {
protected:
    static void Flick(Vec2 from, Vec2 by) {
        DragAndHold(from, by, 4);
        Release();
        RunFrames(1);
    }
    std::vector<std::string> TapLogs() const {
        std::vector<std::string> logs;
        for (const Json& call : service.Calls("/api/log_call_api.php"))
            logs.push_back(call["params"]["content"].ToText());
        return logs;
    }
};

// The swipe plays once: a further upward flick while it plays neither starts it again nor finishes the panel twice.
TEST_F(HomePanelsTest, TheScoreNoticeSwipesOnceForEveryFlick) {
    HomeDao::scoreNoticeListDto = Json::Parse(R"({"m_gstory_id": 101, "m_chara_id": 1, "score": 30})");
    auto& panel = Layout::Instantiate(ScoreClearStoryPanel::kPath, Scene::Root()).Get<ScoreClearStoryPanel>();
    int finished = 0;
    panel._onFinished = [&] { ++finished; };
    panel.SetData();
    RunFrames(2);
    const Ref<Node> node = &panel.GetNode();
    const Animator& clips = panel.Get<Animator>();
    Flick({240, 750}, {10, 80});
    ASSERT_EQ(clips.StateName(), "ScoreClearStorySwipe");
    RunSeconds(0.4);
    const float playedBefore = clips.StateProgress();
    Flick({240, 750}, {10, 80});
    EXPECT_EQ(clips.StateName(), "ScoreClearStorySwipe");
    EXPECT_GT(clips.StateProgress(), playedBefore) << "not started again";
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(node);
}

// Reading the next free story sends its tap log with an interval of a second: within a second of the log before it is
// dropped, after that it goes.
TEST_F(HomePanelsTest, TheNextFreeStorysTapLogKeepsASecondFromTheOneBefore) {
    OpenHome();
    Clock::Skip(2);
    Await(LogCallDao::DoLogCallPostAPI("BEFORE", LogCallDao::LOG_TYPE::TAPLOG));
    const size_t before = TapLogs().size();
    ASSERT_EQ(TapLogs().back(), "BEFORE");
    Clock::Skip(0.95);
    NextFreeStoryPanel::OnReadStory(101, 5);
    Clock::Skip(0.1);
    NextFreeStoryPanel::OnReadStory(101, 5);
    RunSeconds(1);
    const std::vector<std::string> logs = TapLogs();
    ASSERT_EQ(logs.size(), before + 1);
    EXPECT_EQ(logs.back(), "TAP_READ_NEXT_STORY_HOME : gstory_id=101");
    EXPECT_EQ(service.Calls("/api/log_call_api.php").back()["params"]["log_type"], Json(3));
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 5);
}

}  // namespace
