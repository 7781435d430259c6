// What the end of a stage's chapter asks of the clear scene.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/story/StoryKeys.h"
#include "app/story/play/bridge/ScriptEngineController.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/io/Settings.h"
#include "tests/support/LocalService.h"

using namespace SessionDataKey;

namespace {

struct Bridge : ScriptEngineController {
    using ScriptEngineController::OnStoryEnded;
    using ScriptEngineController::ReportSlowChange;
    using ScriptEngineController::RequestClearPopups;
    using ScriptEngineController::scriptEndTime_;
    using ScriptEngineController::StoryEndPath;
};

class ChapterEndTest : public LocalServiceTest {
protected:
    void End(const Json& reply) {
        config.Parse(reply);
        bridge.OnStoryEnded(reply, config);
        bridge.RequestClearPopups(config);
    }

    Bridge bridge;
    PersonalConfig config;
};

}  // namespace

TEST_F(ChapterEndTest, HandsOnTheRewardsAndTheWayToTheNextChapter) {
    End(Json::Parse(R"({"gstory_type_id": 101, "chapter_id": 1011, "next_chapter_id": 1012, "next_gstory_type_id": 102,
        "next_scenario_id": 10121, "play_limit_popup_flag": 1, "rating_popup_flag": 1, "add_heart_number": 3,
        "release_album": [{"m_album_id": 1, "album_type": 1, "thumbnail_file_name": "a.jpg"},
                          {"m_album_id": 2, "album_type": 1, "thumbnail_file_name": "b.jpg"}]})"));

    const std::pair<SessionKey<int>, int> expected[] = {
        {PLAY_LIMIT_POPUP_FLAG, 1},  {SERIAL_STORY_FLAG, 0},       {NEXT_GSTORY_ID, 102},
        {SCENARIO_ID, 10121},        {NEXT_CHAPTER_ID, 1012},      {CHAPTER_ID, 1011},
        {REVIEW_GSTORY_ID, 101},     {STORE_REVIEW_POPUP_FLAG, 0}, {NEXT_POPUP_FLAG, 0},
        {GET_HEART_POPUP_NUMBER, 3}, {GET_ALBUM_CG_POPUP_FLAG, 1}};
    for (const auto& [key, value] : expected) EXPECT_EQ(SessionData::Get(key), value) << key.name;
    EXPECT_TRUE(SessionData::Get(GET_ALBUM_CG_URL).ends_with("a.jpg"));
    EXPECT_EQ(config.AlbumCgList->size(), 1u);
}

TEST_F(ChapterEndTest, RecommendsOnceEnoughStoriesHaveEndedUnlessANextStoryIsOffered) {
    for (const auto& [offersNext, recommends] : {std::pair{0, 0}, {0, 0}, {1, 0}, {0, 1}}) {
        End({{"recommend_count", 3}, {"next_popup_flag", offersNext}});
        EXPECT_EQ(SessionData::Get(RECOMMEND_POPUP_FLAG), recommends);
    }
    // The recommendations count again from 0 once they have opened; only a count never begun waits a story end.
    Tarnix::TXPermanentData::SetData(PrefsDataKey::STORY_CLEAR_COUNT, "0");
    SessionData::Set(RECOMMEND_POPUP_FLAG, 0);
    End({{"recommend_count", 1}, {"next_popup_flag", 0}});
    EXPECT_EQ(SessionData::Get(RECOMMEND_POPUP_FLAG), 1);
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::STORY_CLEAR_COUNT), "1");
}

TEST_F(ChapterEndTest, AFreeOfferIsClosedByItsOwnCall) {
    SessionData::Set(RANDOM_FREE_POPUP_FLAG, 1);
    EXPECT_EQ(bridge.StoryEndPath(), "/api/story_end_random_free_api.php");
    SessionData::Set(DAILY_FREE_POPUP_FLAG, 1);
    EXPECT_EQ(bridge.StoryEndPath(), "/api/story_end_daily_free_api.php");
}

// A script that took 7 s or more from the end of the one before to start is logged and reported with its time to the
// ten-millionth of a second; a quicker one, or one without a scenario, is neither.
TEST_F(ChapterEndTest, ASlowChangeOfScriptIsLoggedAndReported) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    RegisterReader();
    const std::string uid = Tarnix::TXPermanentData::GetData(Tarnix::TXPermanentData::KEY::UID);
    const struct {
        double seconds;
        int scenario;
        bool isReported;
    } cases[] = {{6.999, 700, false}, {7.5, 0, false}, {7.5, 700, true}};
    for (const auto& c : cases) {
        config.MScenarioId = c.scenario;
        bridge.scriptEndTime_ = Clock::RealTime() - c.seconds;
        testing::internal::CaptureStderr();
        bridge.ReportSlowChange(config);
        RunSeconds(1);
        const std::string logged = testing::internal::GetCapturedStderr();
        const auto reports = service.Calls("/api/error_call_api.php");
        EXPECT_EQ(logged.find("00:00:07.5000000 : ScreenChangeTime") != std::string::npos, c.isReported) << logged;
        ASSERT_EQ(reports.size(), c.isReported ? 1u : 0u) << c.seconds << " " << c.scenario;
        if (!c.isReported) continue;
        EXPECT_EQ(reports[0]["params"]["content"].ToString(),
                  "ScriptEngineScreenChangeTime=00:00:07.5000000 : LoadScenarioId=700 : pid=" +
                      std::to_string(Tarnix::TXPlugin::GetPlatformID()) + " : uid=" + uid);
        EXPECT_EQ(reports[0]["params"]["error_type"].ToInt(), 2);
    }
}
