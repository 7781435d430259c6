// The loading card before a chapter, against the sample's own stories: how it turns the screen, which of its pictures
// it shows, how it fetches, how long it rests, and how it hands the reader over to the chapter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/scene/SetResolution.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/story/StoryKeys.h"
#include "app/story/play/loader/StoryDownloadController.h"
#include "app/story/play/loader/StoryFiles.h"
#include "framework/account/TXUserRegisterUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "tests/support/Gestures.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ServiceEnd.h"

namespace {

using namespace SessionDataKey;

class StoryLoadingTest : public SceneTest {
protected:
    StoryLoadingTest() {
        service.LoadSettings();
        service.Command("set firstName Anna");
        service.Command("set lastName Smith");
        Await(Tarnix::TXUserRegisterUtility::StartRegister([](bool, const Json&, const Tarnix::ApiErrorInfo&) {}));
        Await(MasterDao::Using(false));
    }

    /// Enters the chapter as a story's page does, and runs until the card is up.
    void Read(int gstoryId, int chapter) {
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));  // the reader's names
        const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
        ASSERT_TRUE(story);
        SessionData::Set(STORY_TITLE_ID, story->titleId);
        SessionData::Set(STORY_GSTORY_ID, gstoryId);
        SessionData::Set(STORY_CHAPTER_ID, gstoryId * 10 + chapter);  // the sample's rule for its chapters' ids
        StoryHelper::SetSpecialStorySession(story->storyType, 0);
        Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
        ASSERT_TRUE(RunUntil([] { return Scene::FindComponent<StoryDownloadController>() != nullptr; }, 10));
    }

    /// Once the fades are over.
    static std::vector<std::string> Buttons() {
        RunSeconds(1);
        std::vector<std::string> texts;
        for (Node* button : ReachableButtons()) texts.push_back(button->Find<Label>("Label").PlainText());
        return texts;
    }
    static void Press(const std::string& text) {
        for (Node* button : ReachableButtons()) {
            if (button->Find<Label>("Label").PlainText() == text) return Tap(*button);
        }
        ADD_FAILURE() << "No button " << text;
    }

    static bool IsGoingTo(SceneName scene) { return SessionData::Get(NEXT_SCENE_NAME) == scene; }
    static bool IsShown(const char* path) {
        const Node* node = Scene::TryFind(path);
        return node && node->IsActive();
    }

    /// The files asked of the content host so far.
    std::size_t Fetches() const {
        return std::ranges::count_if(service.Calls("/*"), [](const Json& call) {
            const std::string path = call["path"].ToString();
            return !path.starts_with("/api/") && !path.ends_with(".php");
        });
    }

    Service service{dataDir.path / "service"};
};

// A novel turns the screen upright and shows its own picture without a bar; it fetches its script and what that names,
// none of the story's groups, and rests half a second on the card before the chapter opens.
TEST_F(StoryLoadingTest, ANovelFetchesItsScriptAloneAndRestsHalfASecondBeforeItsChapter) {
    Read(301, 1);
    // From the frame after the last file came: transfers end before the next frame.
    std::size_t fetches = 0;
    double fetched = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const std::size_t now = Fetches(); now != fetches) fetches = now, fetched = Clock::Time();
            return IsGoingTo(SceneName::PlaySceneNovelMode);
        },
        20));
    EXPECT_NEAR(Clock::Time() - fetched, 0.5, 0.1) << "the rest of a script, not that of a vertical story's files";

    EXPECT_TRUE(SetResolution::IsScreenPortrait());
    EXPECT_TRUE(IsShown("Background/2D Sprite"));
    EXPECT_FALSE(IsShown("Background/Chat2DSprite"));
    EXPECT_FALSE(IsShown("ProgressBar"));
    EXPECT_TRUE(service.Calls("/download_api.php").empty()) << "no group of the story's is fetched";
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::PlaySceneNovelMode); }, 10));
}

// A chat fetches its groups first, with the bar; left where it was last read, it asks whether to go on from there, and
// either answer opens the chapter.
TEST_F(StoryLoadingTest, AChatLeftHalfWayAsksWhetherToGoOnAndEitherAnswerOpensIt) {
    Read(201, 1);
    ASSERT_TRUE(RunUntil([] { return SessionData::Get(SCENARIO_ID) != 0; }, 10));
    Tarnix::TXPermanentData::SetData(PrefsDataKey::CHAT_STORY_SCENARIO_ID,
                                     std::to_string(SessionData::Get(SCENARIO_ID)));
    ASSERT_TRUE(RunUntil(CommonPopupManager::IsShowingPopup, 20));

    EXPECT_TRUE(SetResolution::IsScreenPortrait());
    EXPECT_TRUE(IsShown("Background/Chat2DSprite"));
    EXPECT_FALSE(IsShown("Background/2D Sprite"));
    EXPECT_TRUE(IsShown("ProgressBar"));
    EXPECT_FALSE(service.Calls("/download_api.php").empty()) << "the story's groups come first";
    // The card keeps the last report of the groups' run, which came while the last file was on its way: that file
    // counted from one.
    const auto* card = Scene::FindComponent<StoryDownloadController>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isDlFinish);
    EXPECT_GT(card->downloadRequestCount, 0);
    EXPECT_EQ(card->downloadedCount, card->downloadRequestCount);
    EXPECT_EQ(card->progress, 100);
    std::vector<std::string> fetched;
    for (const Json& call : service.Calls("/*")) {
        const std::string path = call["path"].ToString();
        if (path.find("/common/1.0.0/") != std::string::npos) fetched.push_back(path.substr(path.rfind('/') + 1));
    }
    // The script's own materials first, then the page behind every upright story and the chat's own.
    EXPECT_THAT(fetched, testing::ElementsAre("cafe.mp3", "icon_heroine.png", "Jules_icon.png", "umbrella_stamp.png",
                                              "shock_stamp.png", "coffee_stamp.png", "background_img.png",
                                              "chatfiction_background_201.png"));

    const Node* question = CommonPopupManager::TopPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Find<Label>("Label").Text(), "[0e1438]Continue from where you left off?");
    EXPECT_EQ(question->Find<Label>("Label").fontSize, 20);
    EXPECT_FALSE(question->Find("CloseButton").IsActiveSelf());
    SessionData::Set(CHAT_STORY_RESTART_FLAG, true);
    EXPECT_THAT(Buttons(), testing::ElementsAre("Yes", "No"));
    EXPECT_TRUE(IsRunningScene(SceneName::StorySceneNovel)) << "the chapter waits for the answer";
    Press("No");
    RunFrames(1);
    EXPECT_FALSE(SessionData::Get(CHAT_STORY_RESTART_FLAG));
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::PlaySceneChatMode); }, 10));
}

// The other answer goes on from where the chat was left, and opens the chapter the same way.
TEST_F(StoryLoadingTest, AChatAnsweredYesGoesOnFromWhereItWasLeft) {
    Read(201, 1);
    ASSERT_TRUE(RunUntil([] { return SessionData::Get(SCENARIO_ID) != 0; }, 10));
    Tarnix::TXPermanentData::SetData(PrefsDataKey::CHAT_STORY_SCENARIO_ID,
                                     std::to_string(SessionData::Get(SCENARIO_ID)));
    ASSERT_TRUE(RunUntil(CommonPopupManager::IsShowingPopup, 20));
    SessionData::Set(CHAT_STORY_RESTART_FLAG, false);
    EXPECT_THAT(Buttons(), testing::ElementsAre("Yes", "No"));
    Press("Yes");
    RunFrames(1);
    EXPECT_TRUE(SessionData::Get(CHAT_STORY_RESTART_FLAG));
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::PlaySceneChatMode); }, 10));
}

// A chat left at another chapter asks nothing: it opens from its start, and says so.
TEST_F(StoryLoadingTest, AChatLeftAtAnotherChapterOpensFromItsStartWithoutAsking) {
    SessionData::Set(CHAT_STORY_RESTART_FLAG, true);
    Read(201, 1);
    ASSERT_TRUE(RunUntil([] { return SessionData::Get(SCENARIO_ID) != 0; }, 10));
    Tarnix::TXPermanentData::SetData(PrefsDataKey::CHAT_STORY_SCENARIO_ID,
                                     std::to_string(SessionData::Get(SCENARIO_ID) + 1));
    bool asked = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            asked = asked || CommonPopupManager::IsShowingPopup();
            return IsRunningScene(SceneName::PlaySceneChatMode);
        },
        30));
    EXPECT_FALSE(asked);
    EXPECT_FALSE(SessionData::Get(CHAT_STORY_RESTART_FLAG));
}

// A reader without a last name is asked for one, and the chapter waits for it: a tap on the card opens nothing.
TEST_F(StoryLoadingTest, AReaderWithoutALastNameIsAskedForOneAndATapOnTheCardOpensNothing) {
    service.Command(R"(set lastName "")");
    Read(301, 1);
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("NameInputPopup(Clone)") != nullptr; }, 20));
    Scene::FindComponent<StoryDownloadController>()->OnTapBackground();
    RunSeconds(2);
    EXPECT_TRUE(IsRunningScene(SceneName::StorySceneNovel));
    EXPECT_FALSE(IsGoingTo(SceneName::PlaySceneNovelMode));
}

// A reply whose score list is null keeps no list for the chapter, and the chapter opens all the same.
TEST_F(StoryLoadingTest, ANullScoreListKeepsNoList) {
    SessionData::Set(SCORE_BASE_LIST, std::vector<int>{9});
    service.Command("fail /api/get_script_api.php patch score_base_list null times 1");
    Read(301, 1);
    ASSERT_TRUE(RunUntil([] { return SessionData::Get(SCENARIO_ID) != 0; }, 10));
    EXPECT_FALSE(SessionData::Has(SCORE_BASE_LIST));
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::PlaySceneNovelMode); }, 20));
}

}  // namespace
