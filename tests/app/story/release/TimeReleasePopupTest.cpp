// A waiting chapter opened for coins, and read on without being asked.
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/MessagePopup.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/release/TimeReleasePopupController.h"
#include "platform/core/Scene.h"
#include "platform/host/LocalNotifications.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;
using Controller = TimeReleasePopupController;

class TimeReleasePopupTest : public CoreTest {
protected:
    TimeReleasePopupTest() {
        RegisterReader();
        Await(MasterDao::Using(false));
        SessionData::Set(SCENE_NAME, SceneName::TitleScene);
    }
};

// Yes on reading on without being asked fetches the released chapter's script and plays it on the landscape stage at
// once, its score unknown and its zones each kept once. An upright story's chapter goes through the story scene,
// which plays it upright.
TEST_F(TimeReleasePopupTest, ReadingOnOpensTheReleasedChapterInItsOwnPlayer) {
    const struct {
        int gstoryId, chapterId, scenarioId;
        SceneName scene;
        size_t scriptCalls;  // made before the scene opens
    } cases[] = {
        {401, 4012, 40121, SceneName::StorySceneNovel, 1},  // the upright story scene's own call
        {101, 1012, 10121, SceneName::PlayScene, 1},
    };
    for (const auto& c : cases) {
        service.Command("forget-calls");
        service.Command(
            R"(fail /api/get_script_api.php patch . {"gstory_id":101,"title_id":1,"script_id":"10121","scenario_id":10121,"score":null,"branch_score":4,"score_base_list":[3,1,3,2]} times 1)");
        SessionData::Set(NEXT_GSTORY_ID, c.gstoryId);
        SessionData::Set(NEXT_CHAPTER_ID, c.chapterId);
        Controller::Singleton()->onSkipExPopupButton(c.scenarioId, Controller::SkipPopupStatus::SKIP);
        EXPECT_EQ(SessionData::Get(SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG), Controller::SkipPopupStatus::SKIP);
        EXPECT_TRUE(Reaches(c.scene)) << c.gstoryId;
        const auto scripts = service.Calls("/api/get_script_api.php");
        ASSERT_EQ(scripts.size(), c.scriptCalls) << c.gstoryId;
        if (c.scene == SceneName::StorySceneNovel) {
            EXPECT_EQ(scripts[0]["params"]["gstory_id"].ToInt(), 401);
            EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 40121);
            EXPECT_EQ(SessionData::Get(STORY_GSTORY_ID), 401);
            EXPECT_EQ(SessionData::Get(STORY_CHAPTER_ID), 4012);
            continue;
        }
        const Json& sent = scripts[0]["params"];
        EXPECT_EQ(sent["scenario_id"].ToInt(), 10121);
        EXPECT_FALSE(sent.Has("gstory_id") || sent.Has("chapter_id")) << sent.Dump();
        EXPECT_EQ(SessionData::Get(GSTORY_ID), 101);
        EXPECT_EQ(SessionData::Get(TITLE_ID), 1);
        EXPECT_EQ(SessionData::Get(SCRIPT_ID), "10121");
        EXPECT_EQ(SessionData::Get(SCENARIO_ID), 10121);
        EXPECT_EQ(SessionData::Get(SCORE), std::numeric_limits<int>::min());
        EXPECT_EQ(SessionData::Get(BRANCH_SCORE), 4);
        EXPECT_EQ(SessionData::Get(SCORE_BASE_LIST), (std::vector<int>{3, 1, 2}));
    }
}

// A script reply that names no script would leave the reader on the emptied end screen, with no way on: it is told,
// and leads back to the start.
TEST_F(TimeReleasePopupTest, AScriptReplyThatNamesNoScriptLeadsBackToTheStart) {
    service.Command("fail /api/get_script_api.php patch script_id times 1");
    SessionData::Set(NEXT_GSTORY_ID, 101);
    SessionData::Set(NEXT_CHAPTER_ID, 1012);
    Controller::Singleton()->onSkipExPopupButton(10121, Controller::SkipPopupStatus::SKIP);
    RunSeconds(2);
    EXPECT_NE(ShownMessage(), "");
    Press(Buttons().at(0));
    EXPECT_TRUE(Reaches(SceneName::TopScene));
    TakeFailures();
}

// With coins short, the shop offered is the small one on its coins tab, in place of the message; the choice to read on
// unasked is dropped, and once the shop closes the chapter is checked again.
TEST_F(TimeReleasePopupTest, TheShopForCoinsShortIsTheSmallOneAndChecksAgainWhenItCloses) {
    service.Command(R"(fail /api/get_play_limit_release_api.php patch . {"check_result":1,"release_time":"02:30:40",)"
                    R"("chapter_name":"Ep 2","m_gstory_id":104,"exchange_point":300,"next_scenario_id":10421,)"
                    R"("next_chapter_id":1042} times 1)");
    SessionData::Set(NEXT_GSTORY_ID, 104);
    SessionData::Set(NEXT_CHAPTER_ID, 1042);
    SessionData::Set(SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG, Controller::SkipPopupStatus::SKIP);
    Controller::Singleton()->ShowPopup();
    RunSeconds(2);
    EXPECT_THAT(ShownMessage(), testing::StartsWith("You do not have enough Coins."));
    service.Command("forget-calls");
    Press("Shop");
    RunSeconds(2);
    EXPECT_FALSE(SessionData::Has(SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG));
    EXPECT_EQ(SessionData::Get(SHOP_POPUP_TAB), ShopPopupTab::POINT);
    // The message went before the shop came: it is not left under the shop, to show again as the shop closes.
    EXPECT_EQ(Scene::FindComponent<MessagePopup>(), nullptr);
    // The shop may put an offer of its own in front.
    std::vector<std::string> shops;
    while (CommonPopupManager::IsShowingPopup() && service.Calls("/api/get_play_limit_release_api.php").empty()) {
        if (CommonPopupManager::TopPopup()->name.starts_with("Shop"))
            shops.push_back(CommonPopupManager::TopPopup()->name);
        CommonPopupManager::ClosePopup();
        RunSeconds(2);
    }
    EXPECT_THAT(shops, testing::ElementsAre("ShopSmallPopup(Clone)"));
    EXPECT_EQ(service.Calls("/api/get_play_limit_release_api.php").size(), 1u);
}

// The reminder of a waiting chapter goes under its story's own tag, in place of the one before, and only to a reader
// who takes this kind of notice; for one who does not, the one before is called off all the same.
TEST_F(TimeReleasePopupTest, TheWaitsReminderTakesTheStorysTagAndOnlyAReaderWhoTakesItGetsIt) {
    for (const bool isTaken : {true, false}) {
        SCOPED_TRACE(isTaken);
        service.Command(std::string("set pushOff.7 ") + (isTaken ? "0" : "1"));
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
        service.Command(
            R"(fail /api/get_play_limit_release_api.php patch . {"check_result":1,"release_time":"02:30:40",)"
            R"("chapter_name":"Ep 2","m_gstory_id":104,"exchange_point":300,"next_scenario_id":10421,)"
            R"("next_chapter_id":1042} times 1)");
        LocalPushHelper::ReserveLocalPush("an earlier one", 5, 100104);
        SessionData::Set(NEXT_GSTORY_ID, 104);
        SessionData::Set(NEXT_CHAPTER_ID, 1042);
        Controller::Singleton()->ShowPopup();
        RunSeconds(2);
        EXPECT_THAT(ShownMessage(), testing::HasSubstr("You've finished the episode!"));
        const auto& pending = LocalNotifications::Pending();
        ASSERT_EQ(pending.contains(100104), isTaken);
        if (isTaken) {
            EXPECT_EQ(pending.at(100104).message,
                      "The next episode of your Heartwoven story is now available to read!");
            EXPECT_EQ(pending.at(100104).delayMilliseconds, 9059 * 1000);
        }
        CommonPopupManager::ClosePopup();
        RunFrames(2);
    }
}
