// What the end of a stage's chapter asks of the clear scene.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/play/bridge/ScriptEngineController.h"
#include "app/story/play/choice/PaidChoices.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioPlayer.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/io/Settings.h"
#include "platform/layout/Layout.h"
#include "tests/support/LocalService.h"

using namespace SessionDataKey;

namespace {

struct Bridge : ScriptEngineController {
    using ScriptEngineController::_Handler;
    using ScriptEngineController::OnCheckedNextStory;
    using ScriptEngineController::OnNextStoryChecked;
    using ScriptEngineController::ReportSlowChange;
    using ScriptEngineController::RequestClearPopups;
    using ScriptEngineController::scriptEndTime_;
    using ScriptEngineController::StoryEndPath;
};

class ChapterEndTest : public LocalServiceTest {
protected:
    void End(const Json& reply) {
        config.Parse(reply);
        bridge.OnNextStoryChecked(config);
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
        const char* time;
    } cases[] = {{6.999, 700, false, ""},
                 {7.5, 0, false, ""},
                 {7.5, 700, true, "00:00:07.5000000"},
                 {7.1234567, 700, true, "00:00:07.1234567"},
                 {3725.25, 700, true, "01:02:05.2500000"}};
    for (const auto& c : cases) {
        service.Command("forget-calls");
        config.MScenarioId = c.scenario;
        bridge.scriptEndTime_ = Clock::RealTime() - c.seconds;
        testing::internal::CaptureStderr();
        bridge.ReportSlowChange(config);
        RunSeconds(1);
        const std::string logged = testing::internal::GetCapturedStderr();
        const auto reports = service.Calls("/api/error_call_api.php");
        EXPECT_EQ(logged.find(c.time + std::string(" : ScreenChangeTime")) != std::string::npos, c.isReported)
            << logged;
        ASSERT_EQ(reports.size(), c.isReported ? 1u : 0u) << c.seconds << " " << c.scenario;
        RunSeconds(5);  // reports come at most one in 5 s
        if (!c.isReported) continue;
        EXPECT_EQ(reports[0]["params"]["content"].ToString(),
                  "ScriptEngineScreenChangeTime=" + std::string(c.time) + " : LoadScenarioId=700 : pid=" +
                      std::to_string(Tarnix::TXPlugin::GetPlatformID()) + " : uid=" + uid);
        EXPECT_EQ(reports[0]["params"]["error_type"].ToInt(), 2);
    }
}

// The end of a stage's script: its call carries the free offers' ids and whether the pay popup is skipped, but no
// choices when none were made, and goes to the daily free offer's own path first; the chapter then counts as read.
// Received coupons show one after the other while the story is not cleared, and the list goes once all were seen.
TEST_F(ChapterEndTest, TheEndOfAScriptSendsTheOffersAndShowsTheCouponsOneByOne) {
    RegisterReader();
    Await(MasterDao::Using(false));
    Layout::Instantiate("Prefabs/Story/PaidChoices", Scene::Root());
    auto& engine = Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
    engine.AudioPlayerBgm = engine.AudioPlayerSe = engine.AudioPlayerVoice =
        engine.GetNode().Add<ScriptEngine::AudioPlayer>();
    engine.UseConfig(std::make_shared<PersonalConfig>());
    bridge._Handler = engine;
    SessionData::Set(TITLE_ID, 1);
    SessionData::Set(DAILY_FREE_ID, 4);
    SessionData::Set(DAILY_FREE_POPUP_FLAG, 1);
    SessionData::Set(RANDOM_FREE_POPUP_FLAG, 1);
    SessionData::Set(SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG, SkipPopupStatus::SKIP);
    const auto config = PersonalConfig::Current();
    config->GstoryTypeId = "101";
    config->MScenarioId = 10111;
    Tarnix::TXPermanentData::Delete(PrefsDataKey::READING_STORY_FLAG);
    service.Command("fail /api/story_end_daily_free_api.php patch next_script_id \"\" times 1");
    EXPECT_TRUE(Await(bridge.OnEndScript(config)));
    const auto calls = service.Calls("/api/story_end_daily_free_api.php");
    ASSERT_EQ(calls.size(), 1u);
    const Json& post = calls[0]["params"];
    EXPECT_FALSE(post.Has("choice_answer")) << post.Dump();
    EXPECT_EQ(post["gstory_id"].ToString(), "101");
    EXPECT_EQ(post["scenario_id"].ToInt(), 10111);
    EXPECT_EQ(post["daily_free_id"].ToInt(), 4);
    EXPECT_EQ(post["random_free_id"].ToInt(), 0);
    EXPECT_EQ(post["story_skip_flag"].ToInt(), 1);
    EXPECT_EQ(post["reward_chapter_appli_flag"].ToInt(), 1);
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(101);
    ASSERT_TRUE(story);
    const bool counts = story->storyType != 1 && MasterDao::mGenreDao.GetGenreTypeMap()[story->genreId] != 3;
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::READING_STORY_FLAG), counts ? "1" : "");

    UserDao::mGetCouponInfoList = Json::Parse(R"([
        {"m_get_item_id": 1, "coupon_type": 1, "condition_type": "", "coupon_name": "C1", "count": 1},
        {"m_get_item_id": 2, "coupon_type": 1, "condition_type": "", "coupon_name": "C2", "count": 1}])")
                                      .To<std::vector<GetCouponInfoDto>>();
    // The results are read from the engine's record once the next story's record is merged into it, on whichever
    // road the next story came.
    SessionData::Set(GET_HEART_POPUP_NUMBER, 0);
    config->AddHeartNumber = 5;
    const auto ended = std::make_shared<PersonalConfig>();
    ended->IsClear = PersonalConfig::Tribool::FALSE;
    bridge.OnCheckedNextStory(ended);
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(GET_HEART_POPUP_NUMBER), 5);
    EXPECT_EQ(SessionData::Get(GET_COUPON_POPUP_FLAG), 0);
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(CommonPopupManager::IsShowingPopup()) << shown;
        EXPECT_EQ(UserDao::mGetCouponInfoList.size(), 2u);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
    EXPECT_TRUE(UserDao::mGetCouponInfoList.empty());

    PersonalConfig later;
    later.NextScenarioId = "x";
    EXPECT_EQ(later.NextScenario(), 0);
}
