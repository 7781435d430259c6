#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/widgets/TimeReleaseCountDown.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/MasterDao.h"
#include "app/data/UnlimitedTicketDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/data/story/TimeReleaseDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/StoryKeys.h"
#include "app/story/detail/BestStoryPanel.h"
#include "app/story/detail/ChapterList.h"
#include "app/story/detail/StoryActions.h"
#include "app/story/detail/StoryButtons.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "app/story/detail/StoryDetailTabs.h"
#include "app/story/detail/StoryInformationPanel.h"
#include "app/story/release/TimeLimitReleaseConfirm.h"
#include "app/story/release/TimeReleasePopupController.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/app/core/CoreTest.h"

using testing::ElementsAre;

class StoryDetailTest : public CoreTest {
protected:
    StoryDetailTest() {
        service.Command("set tutorialsDone true");
        RegisterReader();
        Await(MasterDao::Using(false));
    }

    /// Changes the next reply of the detail call.
    void Patch(const std::string& change) {
        service.Command("fail /api/story_detail_api.php patch " + change + " times 1");
    }
};

TEST_F(StoryDetailTest, AReplyKeepsNothingOfTheStoryBefore) {
    const auto fetch = [] { return Await(StoryDetailDao::Using({{"gstory_id", 102}})); };
    const std::pair<const char*, int (*)()> cases[] = {
        {"best_story_rank 2", [] { return StoryDetailDao::bestStoryRank; }},
        {"review_total_number 7", [] { return StoryDetailDao::reviewTotalNumber; }},
        {"review_list [null]", [] { return int(StoryDetailDao::reviewList.size()); }},
        {R"(gift_info {"display_flag":1,"contains_flag":0})", [] { return StoryDetailDao::giftInfo.displayFlag; }}};
    for (const auto& [change, value] : cases) {
        Patch(change);
        ASSERT_TRUE(fetch());
        EXPECT_NE(value(), 0) << change;
        Patch(std::string(change).substr(0, std::string_view(change).find(' ')));  // a reply without the key
        ASSERT_TRUE(fetch());
        EXPECT_EQ(value(), 0) << change;
    }
}

// The records that the screens read say so in the log when they are read before a reply has been parsed.
TEST_F(StoryDetailTest, ARecordReadBeforeAReplyIsLogged) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    const auto logs = [](auto read) {
        testing::internal::CaptureStderr();
        read();
        return testing::internal::GetCapturedStderr().find("StoryDetailDaoへのアクセスはUsing後!!") !=
               std::string::npos;
    };
    EXPECT_TRUE(logs([] { return StoryDetailDao::ChapterInfoList().size(); }));
    EXPECT_TRUE(logs([] { return StoryDetailDao::PlayLimitInfo() != nullptr; }));
    ASSERT_TRUE(Await(StoryDetailDao::Using({{"gstory_id", 102}})));
    EXPECT_FALSE(logs([] { return StoryDetailDao::ChapterInfoList().size(); }));
    EXPECT_FALSE(logs([] { return StoryDetailDao::ContinueInfo().continueChapterId; }));
}

// A story record of another shape than an object reads as a record of zeros, the play mode's too.
TEST_F(StoryDetailTest, AStoryRecordThatIsNoObjectReadsAsZeros) {
    for (const char* shape : {"[]", "5", R"("story")"}) {
        Patch(std::string("gstory_info ") + shape);
        ASSERT_TRUE(Await(StoryDetailDao::Using({{"gstory_id", 102}}))) << shape;
        ASSERT_TRUE(StoryDetailDao::gStoryinfo) << shape;
        EXPECT_EQ(StoryDetailDao::gStoryinfo->gstoryId, 0) << shape;
        EXPECT_EQ(StoryDetailDao::gStoryinfo->playMode, ScriptEngine::E_PlayMode{}) << shape;
    }
}

// Chapters and album entries come in the reply's order, each keeping the key it came under as it was sent.
TEST_F(StoryDetailTest, EntriesKeepTheRepliesOrderAndTheirKeysAsSent) {
    const std::string chapter =
        R"({"chapter_clear_type":0,"chapter_name":"c","chapter_no":1,"display_flag":1,)"
        R"("release_type":1,"scenario_id":1,"point":0,"exchange_item_id":0,"chapter_story_type":0,)";
    Patch(R"(chapter_info {"02":)" + chapter + R"("chapter_id":202},"01":)" + chapter + R"("chapter_id":201}})");
    ASSERT_TRUE(Await(StoryDetailDao::Using({{"gstory_id", 102}})));
    ASSERT_EQ(StoryDetailDao::chapterInfoList.size(), 2u);
    EXPECT_EQ(StoryDetailDao::chapterInfoList[0]->chapterId, 202);
    EXPECT_EQ(Format("{0}", StoryDetailDao::chapterInfoList[0]->sortNo), "02");
    EXPECT_EQ(Format("{0}", StoryDetailDao::chapterInfoList[1]->sortNo), "01");
}

TEST_F(StoryDetailTest, TheSampleButtonReadsTheFirstChapterThatIsNotLocked) {
    Patch("chapter_info.1.release_type 0");
    StoryDetailPopup::Show(102);
    RunSeconds(1);
    Tap(Scene::Find("Button1"));
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 10221);
    EXPECT_TRUE(Reaches(SceneName::StoryScene));
}

// The first chapter that is not locked is the first in the reply's order, whatever the numbers of the others.
TEST_F(StoryDetailTest, TheSampleButtonReadsTheFirstOpenChapterInTheRepliesOrder) {
    const std::string chapter =
        R"({"chapter_clear_type":0,"chapter_name":"c","display_flag":1,"release_type":1,"point":0,)"
        R"("exchange_item_id":0,"chapter_story_type":0,)";
    Patch(R"(chapter_info {"02":)" + chapter + R"("chapter_no":2,"chapter_id":202,"scenario_id":10222},"01":)" +
          chapter + R"("chapter_no":1,"chapter_id":201,"scenario_id":10221}})");
    StoryDetailPopup::Show(102);
    RunSeconds(1);
    Tap(Scene::Find("Button1"));
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 10222);
}

// The sample button reads what the chapter list gives it: with every chapter locked it stays as it is, and a tap on
// it reads nothing.
TEST_F(StoryDetailTest, TheSampleButtonOfAStoryWhoseChaptersAreAllLockedReadsNothing) {
    Patch(R"(chapter_info {"01":{"chapter_clear_type":0,"chapter_name":"c","display_flag":1,"release_type":0,)"
          R"("point":0,"exchange_item_id":0,"chapter_story_type":0,"chapter_no":1,"chapter_id":201,)"
          R"("scenario_id":10221}})");
    StoryDetailPopup::Show(102);
    RunSeconds(1);
    Node& read = Scene::Find("Button1");
    ASSERT_TRUE(read.IsActive());
    EXPECT_NE(read.Get<Button>().GetState(), Button::State::Disabled);
    Tap(read);
    RunSeconds(1);
    EXPECT_FALSE(SessionData::Has(SessionDataKey::STORY_SCENARIO_ID));
    EXPECT_TRUE(Scene::Single<StoryDetailPopup>());
}

// A reply that names its chapter, scenario or story as null, or opens a chapter without naming what to play, is
// damaged: the record says `error` rather than leading to a chapter 0. (A scenario left out is one named before,
// so the run's first calls leave it out.)
TEST_F(StoryDetailTest, AReleaseReplyThatNamesNothingSaysError) {
    using enum TimeReleaseStatus;
    service.Command("clock set 1000000");
    const struct {
        const char* cleared;  // when the chapter before was read
        const char* path;
        const char* patch;
    } cases[] = {
        {"1", "/api/get_play_limit_release_api.php", "next_scenario_id"},
        {"999995", "/api/get_play_limit_release_api.php", "next_chapter_id null"},
        {"999995", "/api/get_play_limit_release_api.php", "m_gstory_id null"},
        {"1", "/api/get_play_limit_release_api.php", "next_scenario_id null"},
        {"999995", "/api/post_play_limit_release_api.php", "next_scenario_id null"},
        {"999995", "/api/post_play_limit_release_api.php", "next_scenario_id"},
    };
    for (const auto& c : cases) {
        service.Command(std::string("set stories.104.cleared.1041 ") + c.cleared);
        service.Command(std::string("fail ") + c.path + " patch " + c.patch + " times 1");
        const bool isCheck = std::string_view(c.path).find("get_") != std::string_view::npos;
        const bool isRead =
            isCheck ? Await(TimeReleaseStoryInfoDao::Using(1042)) : Await(TimeReleaseRequestDao::Using(1042));
        EXPECT_FALSE(isRead) << c.path << " " << c.patch;
        EXPECT_EQ(isCheck ? TimeReleaseStoryInfoDao::m_Dto.check_result : TimeReleaseRequestDao::m_Dto.exchange_result,
                  error)
            << c.path << " " << c.patch;
        service.Command("heal");
    }
}

// The state may come as text; a number that names no state is an error.
TEST_F(StoryDetailTest, AReleaseStateSentAsTextIsReadAndAnUnknownOneIsAnError) {
    using enum TimeReleaseStatus;
    service.Command("clock set 1000000");
    service.Command("set stories.104.cleared.1041 999995");
    for (auto [sent, read] : {std::pair{R"("2")", relased}, {"7", error}, {"-1", error}, {R"("1")", can_release}}) {
        service.Command(std::string("fail /api/get_play_limit_release_api.php patch check_result ") + sent +
                        " times 1");
        ASSERT_TRUE(Await(TimeReleaseStoryInfoDao::Using(1042))) << sent;
        EXPECT_EQ(TimeReleaseStoryInfoDao::m_Dto.check_result, read) << sent;
    }
}

// A record read before its call has answered is logged as such, for each of the three calls.
TEST_F(StoryDetailTest, AReleaseRecordReadBeforeItsAnswerIsLogged) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    service.Command("clock set 1000000");
    service.Command("set stories.104.cleared.1041 999995");
    const auto logged = [](const std::function<void()>& read) {
        testing::internal::CaptureStderr();
        read();
        return testing::internal::GetCapturedStderr();
    };
    const auto readAll = [] {
        (void)TimeReleaseStoryInfoDao::_Dto();
        (void)TimeReleaseRequestDao::_Dto();
        (void)TimeReleaseResetDao::ResetResult();
    };
    const std::string before = logged(readAll);
    for (const char* line : {"TimeRelaseStoryInfoDao\u3078\u306e\u30a2\u30af\u30bb\u30b9\u306fUsing\u5f8c!!",
                             "TimeReleaseRequestDao\u3078\u306e\u30a2\u30af\u30bb\u30b9\u306fUsing\u5f8c!!",
                             "TimeReleaseClearDao\u3078\u306e\u30a2\u30af\u30bb\u30b9\u306fUsing\u5f8c!!"}) {
        EXPECT_THAT(before, testing::HasSubstr(line));
    }
    ASSERT_TRUE(Await(TimeReleaseStoryInfoDao::Using(1042)));
    EXPECT_EQ(logged([] { (void)TimeReleaseStoryInfoDao::_Dto(); }), "");
    service.Command("fail /api/get_play_limit_release_api.php http 500 times 1");
    Node::Create("Check").StartTask(TimeReleaseStoryInfoDao::Using(1042));
    RunSeconds(2);
    GiveUp();
    RunSeconds(1);
    EXPECT_THAT(logged([] { (void)TimeReleaseStoryInfoDao::_Dto(); }), testing::HasSubstr("TimeRelaseStoryInfoDao"));
}

// The reset of a story's waits needs its flag, as a number or its text: a reply without one is no answer, keeps the
// flag before and is logged when read. A chapter's number goes as it is, 0 too.
TEST_F(StoryDetailTest, TheResetOfAStorysWaitsIsDoneOnlyWithItsFlag) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    service.Command("fail /api/post_play_limit_reset_api.php patch reset_flag \"1\" times 1");
    // The map it is given goes as it is.
    ASSERT_TRUE(Await(TimeReleaseResetDao::Using({{"gstory_id", 104}})));
    EXPECT_EQ(service.Calls("/api/post_play_limit_reset_api.php").back()["params"]["gstory_id"].ToInt(), 104);
    EXPECT_TRUE(TimeReleaseResetDao::isDone);
    EXPECT_EQ(TimeReleaseResetDao::resetResult, 1);

    service.Command("fail /api/post_play_limit_reset_api.php patch reset_flag times 1");
    EXPECT_FALSE(Await(TimeReleaseResetDao::Using({{"gstory_id", 104}})));
    EXPECT_FALSE(TimeReleaseResetDao::isDone);
    testing::internal::CaptureStderr();
    EXPECT_EQ(TimeReleaseResetDao::ResetResult(), 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("TimeReleaseClearDao\u3078\u306e\u30a2\u30af\u30bb\u30b9\u306fUsing\u5f8c!!"));

    service.Command("fail /api/get_play_limit_release_api.php http 500 times 1");
    Scene::StartTask(TimeReleaseStoryInfoDao::Using(0));
    GiveUp();
    EXPECT_EQ(service.Calls("/api/get_play_limit_release_api.php").back()["params"]["chapter_id"].ToInt(), 0);
}

// Each record is overwritten by what a reply names, key by key; what it leaves out, or a call that failed, leaves the
// values before. On the run's first call those are 0, `lack_of_pt` for a state.
TEST_F(StoryDetailTest, AReleaseRecordKeepsWhatAReplyLeavesOutAndAllAfterAFailedCall) {
    using enum TimeReleaseStatus;
    const auto& check = TimeReleaseStoryInfoDao::m_Dto;
    const auto& release = TimeReleaseRequestDao::m_Dto;
    service.Command("clock set 1000000");
    service.Command("set stories.104.cleared.1041 999995");
    ASSERT_TRUE(Await(TimeReleaseStoryInfoDao::Using(1042)));
    EXPECT_TRUE(TimeReleaseStoryInfoDao::isDone);
    EXPECT_EQ(check.check_result, can_release);
    EXPECT_EQ(check.release_time, "22:59:55");
    const std::string name = check.chapter_name;
    const int scenarioId = check.next_scenario_id;
    ASSERT_NE(name, "");

    service.Command("fail /api/get_play_limit_release_api.php patch chapter_name times 1");
    ASSERT_TRUE(Await(TimeReleaseStoryInfoDao::Using(1042)));
    EXPECT_EQ(check.chapter_name, name);
    service.Command("fail /api/get_play_limit_release_api.php patch check_result 7 times 1");
    ASSERT_TRUE(Await(TimeReleaseStoryInfoDao::Using(1042)));
    EXPECT_EQ(check.check_result, error);
    EXPECT_EQ(check.next_chapter_id, 1042);

    service.Command("fail /api/post_play_limit_release_api.php patch exchange_result times 1");
    ASSERT_TRUE(Await(TimeReleaseRequestDao::Using(1042)));
    EXPECT_EQ(release.exchange_result, lack_of_pt);
    EXPECT_EQ(release.scenario_id, scenarioId);
    EXPECT_EQ(service.Command("get coins"), "970");
    service.Command("fail /api/post_play_limit_release_api.php patch next_scenario_id times 1");
    ASSERT_TRUE(Await(TimeReleaseRequestDao::Using(1042)));
    EXPECT_EQ(release.exchange_result, relased);
    EXPECT_EQ(release.scenario_id, scenarioId);
    service.Command("fail /api/post_play_limit_release_api.php patch exchange_result -1 times 1");
    ASSERT_TRUE(Await(TimeReleaseRequestDao::Using(1042)));
    EXPECT_EQ(release.exchange_result, error);

    service.Command("fail /api/* http 408");
    Scene::StartTask(TimeReleaseStoryInfoDao::Using(1043));
    GiveUp();
    Scene::StartTask(TimeReleaseRequestDao::Using(1043));
    GiveUp();
    RunSeconds(1);
    EXPECT_FALSE(TimeReleaseStoryInfoDao::isDone);
    EXPECT_FALSE(TimeReleaseRequestDao::isDone);
    EXPECT_EQ(check.check_result, error);
    EXPECT_EQ(check.chapter_name, name);
    EXPECT_EQ(check.next_chapter_id, 1042);
    EXPECT_EQ(release.exchange_result, error);
    EXPECT_EQ(release.scenario_id, scenarioId);
}

// A check or a release whose call fails decides nothing on the record of the one before, which named another
// chapter: the reader is told of the failure, and no chapter is offered, charged or opened.
TEST_F(StoryDetailTest, AFailedCheckOrReleaseOpensAndOffersNothingThatTheOneBeforeNamed) {
    service.Command("clock set 1000000");
    service.Command("set stories.104.cleared.1041 999995");
    SessionData::Set(SessionDataKey::NEXT_CHAPTER_ID, 1043);
    const std::function<void()> flows[] = {
        [] { TimeLimitReleaseConfirm::Singleton()->ShowPopup(1043); },
        [] { TimeReleasePopupController::Singleton()->ShowPopup(); },
        [] { TimeLimitReleaseConfirm::Singleton()->RequestRelease(); },
        [] {
            TimeReleasePopupController::Singleton()->SetRequestRelease(false);
            TimeReleasePopupController::Singleton()->RequestRelease();
        },
    };
    for (int flow = 0; flow < 4; ++flow) {
        // The check before found the chapter open, and the release before opened it.
        service.Command("fail /api/get_play_limit_release_api.php patch check_result 2 times 1");
        ASSERT_TRUE(Await(TimeReleaseStoryInfoDao::Using(1042)));
        ASSERT_TRUE(Await(TimeReleaseRequestDao::Using(1042)));
        const std::string coins = service.Command("get coins");
        service.Command("fail /api/get_play_limit_release_api.php http 408");
        service.Command("fail /api/post_play_limit_release_api.php http 408");
        flows[flow]();
        GiveUp();
        EXPECT_EQ(ShownMessage(), Message::ApiErrorUnknown) << flow;
        EXPECT_FALSE(Scene::TryFind("ExchangeContainer")) << flow;
        EXPECT_FALSE(Reaches(SceneName::StoryScene)) << flow;
        EXPECT_EQ(service.Command("get coins"), coins) << flow;
        service.Command("heal");
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// Either answer to uninterrupted play opens the chapter through the story scene of its presentation: a chat's is the
// upright one, not the landscape play scene.
TEST_F(StoryDetailTest, AChapterOpenedEarlyPlaysInItsStorysOwnPresentation) {
    using enum ::SkipPopupStatus;
    service.Command("clock set 1000000");
    for (const auto& [button, status] : {std::pair{"SkipExchangeButton", SKIP}, {"CloseButton", LATER}}) {
        service.Command("set stories.604.cleared.6041 999995");
        SessionData::Set(SessionDataKey::NEXT_GSTORY_ID, 604);
        SessionData::Set(SessionDataKey::NEXT_CHAPTER_ID, 6042);
        SessionData::Set(SessionDataKey::CHAT_STORY_FLAG, false);
        SessionData::Delete(SessionDataKey::SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG);
        ASSERT_TRUE(Await(TimeReleaseStoryInfoDao::Using(6042)));
        ASSERT_EQ(TimeReleaseStoryInfoDao::m_Dto.check_result, TimeReleaseStatus::can_release);
        Ref<TimeReleasePopupController> flow = TimeReleasePopupController::Singleton();
        flow->SetRequestRelease(false);
        flow->RequestRelease();
        RunSeconds(1);
        Tap(Scene::Find(std::string("SkipExchangeContainer/") + button));
        // The upright story scene, which fetches the chapter for the chat's play scene.
        EXPECT_TRUE(Reaches(SceneName::StorySceneNovel)) << button;
        EXPECT_TRUE(SessionData::Get(SessionDataKey::CHAT_STORY_FLAG)) << button;
        EXPECT_EQ(SessionData::Get(SessionDataKey::SELECT_PAY_EXCHANGE_POPUP_SKIP_FLAG, NONE), status) << button;
        Layout::LoadScene("HomeScene");
        RunFrames(2);
        ASSERT_TRUE(Await(TimeReleaseResetDao::Using({{"gstory_id", 604}})));
    }
}

TEST_F(StoryDetailTest, TheConsentToAnEarlyChapterPutsTheCoinsHeldBesideTheirLabel) {
    service.Command("clock set 1000000");
    service.Command("set stories.104.cleared.1041 999995");
    ASSERT_TRUE(Await(TimeReleaseStoryInfoDao::Using(1042)));
    TimeLimitReleaseConfirm::ShowExPTConfirmConsent([] {}, [] {});
    RunFrames(2);
    const Node& container = Scene::Find("ExchangeContainer");
    const Rect label = container.Find<Label>("OwnPointLabel").RectIn(container);
    const Rect coins = container.Find<Label>("OwnPoint").RectIn(container);
    EXPECT_FLOAT_EQ(label.x + label.width, 40);
    EXPECT_FLOAT_EQ(coins.x, 45);
    EXPECT_FLOAT_EQ(label.y + label.height / 2, 5);
    EXPECT_FLOAT_EQ(coins.y + coins.height / 2, 5);
    EXPECT_FALSE(container.Find("ItemPoint").IsActive());
}

// From a story's page: too few coins offer the shop or the page again; enough coins, the consent with what is left
// (never below 0) and, on Yes, the chapter read with the page waiting behind it. From a list, a chapter already open
// says so and leaves the page closed.
TEST_F(StoryDetailTest, AnEarlyChapterFromThePageOrAListTakesTheRightWayBack) {
    service.Command("clock set 1000000");
    service.Command("set stories.104.cleared.1041 999995");
    ASSERT_TRUE(Await(StoryDetailDao::Using({{"gstory_id", 104}})));
    ASSERT_TRUE(StoryDetailDao::playLimitInfoDto);
    const int chapter = StoryDetailDao::playLimitInfoDto->nextChapterId;
    const auto check = [this](const std::string& data) {
        service.Command("fail /api/get_play_limit_release_api.php patch . " + data + " times 1");
    };
    const auto page = [] { return Scene::Single<StoryDetailPopup>(); };
    Ref<TimeLimitReleaseConfirm> flow = TimeLimitReleaseConfirm::Singleton();

    service.Command("set coins 40");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    check(R"({"check_result": 0, "exchange_point": 60, "next_chapter_id": 1042, "m_gstory_id": 104})");
    CommonPopupManager::ShowSmallPopupMessage("The page");
    flow->ShowPopup(0);
    EXPECT_EQ(ShownMarkup(),
              "[0e1438]You do not have enough Coins.\n\nNecessary Coins : 60 Coins\nCurrent   Coins : 40 Coins");
    EXPECT_THAT(Buttons(), ElementsAre("Shop", "Close"));
    EXPECT_EQ(service.Calls("/api/get_play_limit_release_api.php").back()["params"]["chapter_id"], Json(chapter));
    Press("Close");
    RunSeconds(2);
    ASSERT_TRUE(page());
    EXPECT_EQ(service.Calls("/api/story_detail_api.php").back()["params"]["gstory_id"], Json(104));

    for (const int point : {30, 60}) {
        check(Format(R"({{"check_result": 1, "exchange_point": {0}, "chapter_name": "Ep 5", "next_chapter_id": 1042,)"
                     R"( "next_scenario_id": 10421, "m_gstory_id": 104}})",
                     point));
        flow->ShowPopup(0);
        RunSeconds(1);
        const Node& offer = CommonPopupManager::TopPopup()->Find("ExchangeContainer");
        EXPECT_EQ(offer.Find<Label>("OwnPoint").PlainText(), "40 Coins");
        EXPECT_EQ(offer.Find("OwnPoint").position, Vec2(45, 5));
        EXPECT_EQ(offer.Find("OwnPointLabel").position, Vec2(40, 5));
        EXPECT_FALSE(offer.Find("ItemPoint").IsActiveSelf());
        EXPECT_FALSE(offer.Find("ItemPointLabel").IsActiveSelf());
        EXPECT_EQ(offer.Find<Label>("DiffPoint").PlainText(), point == 30 ? "10 Coins" : "0 Coins");
        const auto& notice = offer.Find<Label>("HeartwovenMessageLabel");
        EXPECT_TRUE(notice.GetNode().IsActiveSelf());
        EXPECT_EQ(notice.color, Color::White());
        EXPECT_EQ(notice.Text(), "[CE5296FF]This is a Heartwoven story\nand cannot be reread without using Coins.");
        const auto& question = offer.Find<Label>("MessageLabel");
        EXPECT_EQ(question.color, Color::White());
        EXPECT_EQ(question.Text(),
                  Format("[0E143AFF]Would you like to use [CE5296FF]{0} Coins[0E143AFF] to read \nEp 5?", point));
        CommonPopupManager::ClosePopup();  // the page comes back
        RunSeconds(2);
        ASSERT_TRUE(page());
    }

    service.Command("set coins 100");
    check(R"({"check_result": 1, "exchange_point": 30, "chapter_name": "Ep 5", "next_chapter_id": 1042,)"
          R"( "next_scenario_id": 10421, "m_gstory_id": 104})");
    // A release that the server refuses says so, and Close brings the page back.
    flow->ShowPopup(0);
    RunSeconds(1);
    service.Command("fail /api/post_play_limit_release_api.php patch . {\"exchange_result\": 0} times 1");
    Tap(CommonPopupManager::TopPopup()->Find("ExchangeContainer/ExchangeButton"));
    EXPECT_EQ(ShownMessage(), Message::ApiErrorUnknown);
    Press("Close");
    RunSeconds(2);
    ASSERT_TRUE(page());

    check(R"({"check_result": 1, "exchange_point": 30, "chapter_name": "Ep 5", "next_chapter_id": 1042,)"
          R"( "next_scenario_id": 10421, "m_gstory_id": 104})");
    flow->ShowPopup(0);
    RunSeconds(1);
    service.Command(
        "fail /api/post_play_limit_release_api.php patch . {\"exchange_result\": 2, \"next_scenario_id\": "
        "9001} times 1");
    Tap(CommonPopupManager::TopPopup()->Find("ExchangeContainer/ExchangeButton"));
    EXPECT_TRUE(page()) << "the page is back at once, before the release answers";
    EXPECT_TRUE(RunUntil(
        [] { return IsRunningScene(SceneName::StoryScene) || IsRunningScene(SceneName::StorySceneNovel); }, 5));
    EXPECT_EQ(service.Calls("/api/post_play_limit_release_api.php").back()["params"]["chapter_id"], Json(1042));
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 9001);
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_DETAIL_POPUP_FLAG), 1);

    Layout::LoadScene("HomeScene");
    RunSeconds(1);
    SessionData::Delete(SessionDataKey::STORY_DETAIL_POPUP_FLAG);
    flow = TimeLimitReleaseConfirm::Singleton();
    check(R"({"check_result": 2, "next_chapter_id": 1043, "next_scenario_id": 10431, "m_gstory_id": 104})");
    flow->ShowPopup(1043);
    EXPECT_EQ(ShownMessage(), "This episode is unlocked.");
    EXPECT_EQ(service.Calls("/api/get_play_limit_release_api.php").back()["params"]["chapter_id"], Json(1043));
    Press("Close");
    RunSeconds(2);
    EXPECT_FALSE(page());
    EXPECT_EQ(CommonPopupManager::TopPopup(), nullptr);
}

// Coins short for an early chapter: the shop takes the message's place on its coins tab. As it closes, from a story's
// page the page comes back; from a list nothing more is closed.
TEST_F(StoryDetailTest, TheShopForAnEarlyChapterTakesTheMessagesPlaceAndLeavesThePopupsBelow) {
    service.Command("clock set 1000000");
    service.Command("set stories.104.cleared.1041 999995");
    service.Command("set coins 40");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    ASSERT_TRUE(Await(StoryDetailDao::Using({{"gstory_id", 104}})));
    for (const int chapter : {0, 1042}) {
        Layout::LoadScene("HomeScene");
        RunSeconds(1);
        // From a list, a popup of the reader's own lies below the one that the check closes.
        const Ref<Node> below(chapter == 0 ? nullptr : &CommonPopupManager::ShowSmallPopupMessage("Below").GetNode());
        CommonPopupManager::ShowSmallPopupMessage("The page");
        service.Command(R"(fail /api/get_play_limit_release_api.php patch . {"check_result": 0, "exchange_point": 60,)"
                        R"( "next_chapter_id": 1042, "m_gstory_id": 104} times 1)");
        TimeLimitReleaseConfirm::Singleton()->ShowPopup(chapter);
        RunSeconds(1);
        ASSERT_THAT(ShownMessage(), testing::StartsWith("You do not have enough Coins.")) << chapter;
        const Ref<Node> message(CommonPopupManager::TopPopup());
        SessionData::Delete(SessionDataKey::SHOP_POPUP_TAB);
        Press("Shop");
        RunSeconds(2);
        EXPECT_EQ(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB), ShopPopupTab::POINT) << chapter;
        // The message went before the shop came, not left under it to show again as the shop closes.
        EXPECT_FALSE(message) << chapter;
        ASSERT_TRUE(IsShopOpen()) << chapter;
        // The shop (and any offer it puts in front) closes.
        int shops = 0;
        while (IsShopOpen() && shops < 5) {
            CommonPopupManager::ClosePopup();
            RunSeconds(2);
            ++shops;
        }
        RunSeconds(2);
        EXPECT_EQ(Scene::Single<StoryDetailPopup>() != nullptr, chapter == 0) << chapter;
        if (chapter != 0) EXPECT_EQ(CommonPopupManager::TopPopup(), below.Get());
    }
}

// Where the reader turns an early chapter down, the page of the story fetched last comes back, fetched again, and
// its log names the early release as the way to it.
TEST_F(StoryDetailTest, TurningDownAnEarlyChapterBringsThePageOfTheStoryBack) {
    ASSERT_TRUE(Await(StoryDetailDao::Using({{"gstory_id", 102}})));
    const std::size_t fetches = service.Calls("/api/story_detail_api.php").size();
    const Ref<Node> consent(CommonPopupManager::ShowSmallPopupMessage("Consent").GetNode());
    TimeLimitReleaseConfirm::Singleton()->RefreshDetalPopup();
    RunSeconds(2);
    EXPECT_FALSE(consent);
    ASSERT_TRUE(Scene::Single<StoryDetailPopup>());
    EXPECT_EQ(CommonPopupManager::TopPopup(), &Scene::Single<StoryDetailPopup>()->GetNode());
    const auto calls = service.Calls("/api/story_detail_api.php");
    ASSERT_EQ(calls.size(), fetches + 1);
    EXPECT_EQ(calls.back()["params"]["gstory_id"], Json(102));
    const auto route = SessionData::Get(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE);
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_TIME_LIMIT_RELEASE_CONFIRM);
    EXPECT_EQ(route, SessionData::Get(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE));
}

// A story's page with comments opens as any other, and its comments' card is as tall as their shares: a head of 86
// each, 20 for a comment of one line, the button and 78 for one cut short, the note for a hidden one.
TEST_F(StoryDetailTest, ThePageOpensWithItsCommentsOfEveryKindAndTheirShareOfTheCard) {
    service.Command("set storyPageReviews 8");
    StoryDetailPopup::Show(201);
    RunSeconds(2);
    ASSERT_FLOAT_EQ(Scene::Find("PopupPanel").Get<Panel>().alpha, 1);
    const Node& tab = Scene::Find("ReviewTab");
    const auto row = [&](int index) -> const Node& { return tab.Find(Format("Reviews/{0:000}", index)); };
    EXPECT_EQ(tab.Find<Label>("Heading/ReviewLabel").PlainText(), "Comments(21)");
    EXPECT_TRUE(tab.Find("Reviews/ReviewSeeMore").IsActiveSelf());
    EXPECT_FALSE(row(0).Find("Buttons").IsActiveSelf());
    EXPECT_TRUE(row(1).Find("Buttons").IsActiveSelf());
    EXPECT_EQ(row(1).Find<Label>("Buttons/Next").PlainText(), ">>Continued");
    EXPECT_TRUE(row(2).Find("Attention/Spoil").IsActiveSelf());
    EXPECT_FALSE(row(2).Find("Review").IsActiveSelf());
    EXPECT_FALSE(row(2).Find("Info/ReviewTitle").IsActiveSelf());
    EXPECT_TRUE(row(6).Find("Attention/Judge").IsActiveSelf());
    EXPECT_FALSE(row(6).Find("Attention/Spoil").IsActiveSelf());
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(201);
    ASSERT_TRUE(story);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story->titleId);
    ASSERT_TRUE(title);
    // The stars are in the title's icon colour; the notes in its text colour, as the rest of the card.
    EXPECT_EQ(row(0).Find<Sprite>("Info/ReviewPanel/Stars/Star1/Filled").color, title->textColor4);
    // The first comment's stars are filled by its score, and stay so frame after frame.
    const int score = StoryDetailDao::ReviewList().at(0).ratingNumber;
    ASSERT_GT(score, 0);
    for (int star = 1; star <= 5; ++star) {
        const Sprite& filled = row(0).Find<Sprite>(Format("Info/ReviewPanel/Stars/Star{0}/Filled", star));
        EXPECT_EQ(filled.fillAmount, star <= score ? 1 : 0) << star;
    }
    for (const auto& [index, note] : {std::pair{2, "Attention/Spoil"}, {6, "Attention/Judge"}}) {
        EXPECT_EQ(row(index).Find<Label>(Format("{0}/Label", note)).color, title->textColor1) << note;
        EXPECT_EQ(row(index).Find<Widget>(Format("{0}/Icon", note)).color, title->textColor1) << note;
    }
    const int shares = 20 + 106 + 40 + 20 + 20 + 106 + 40 + 40;
    EXPECT_EQ(tab.Get<Widget>().Height(), 8 * 86 + shares + 32 + 50);
    EXPECT_EQ(tab.Find("Reviews").position, Vec2(0, -44));
}

// The comments button, the best story's and the comments' card show only while reviews are switched on.
TEST_F(StoryDetailTest, ReviewsSwitchedOffTakeTheCommentsButtonTheBestStoryAndTheCommentsAway) {
    service.Command("set storyPageReviews 8");
    for (const bool isOn : {true, false}) {
        SCOPED_TRACE(isOn);
        service.Command(std::string("set switches.review ") + (isOn ? "true" : "false"));
        MasterDao::Reset();
        Await(MasterDao::Using(false));
        StoryDetailPopup::Show(201);
        RunSeconds(2);
        const auto part = [](auto* component, const char* path) -> const Node& {
            EXPECT_NE(component, nullptr) << path;
            return component->GetNode().Find(path);
        };
        const Node& comments =
            part(Scene::Root().FindBelow<StoryInformationPanel>(Node::Search::All), "Head/Facts/ReviewButton");
        EXPECT_EQ(comments.IsActiveSelf(), isOn);
        EXPECT_EQ(comments.Find<Label>("Label").PlainText(), "Comments(21)");
        EXPECT_EQ(part(Scene::Root().FindBelow<StoryButtons>(Node::Search::All), "Row/ButtonBestStory").IsActiveSelf(),
                  isOn);
        EXPECT_EQ(part(Scene::Root().FindBelow<StoryDetailTabs>(Node::Search::All), "ReviewTab").IsActiveSelf(), isOn);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The best-story button shows the rank chosen by its mark, and its own mark while there is none.
TEST_F(StoryDetailTest, TheBestStoryButtonShowsTheRankChosenOrItsOwnMark) {
    StoryDetailPopup::Show(201);
    RunSeconds(2);
    Node& button = Scene::Find("Row/ButtonBestStory");
    const auto shows = [&](const char* mark) { return button.Find(mark).IsActiveSelf(); };
    EXPECT_TRUE(shows("DefaultSprite"));
    EXPECT_FALSE(shows("MarkSprite"));
    // The list marks the row of the rank held in pink, on its back and as its button's own colour; the row left goes
    // back to white.
    Node& panel = Scene::Root().FindBelow<BestStoryPanel>(Node::Search::All)->GetNode();
    const auto row = [&](int rank) -> Node& {
        return panel.Find(rank == 0 ? std::string("BestListPopup/Unselected") : Format("BestListPopup/Best{0}", rank));
    };
    const auto back = [&](int rank) { return row(rank).Find<Sprite>("Bg").color; };
    const Color pink = Color::FromBytes(206, 82, 150, 122);
    int held = 0;
    for (int rank : {2, 0}) {
        Tap(button);
        RunSeconds(1);
        for (int other = 0; other <= 3; ++other) EXPECT_EQ(back(other), other == held ? pink : Color::White()) << other;
        EXPECT_EQ(row(held).Get<Button>().ColorOf(Button::State::Normal), pink);
        Tap(row(rank));
        RunSeconds(1);
        EXPECT_EQ(back(held), Color::White());
        held = rank;
        EXPECT_EQ(shows("MarkSprite"), rank != 0) << rank;
        EXPECT_EQ(shows("DefaultSprite"), rank == 0) << rank;
        if (rank != 0) EXPECT_EQ(button.Find<Sprite>("MarkSprite").SpriteName(), "rank_icon_02");
    }
}

// The chapters stand below the help button when it is shown, and the card is as tall as the room above them and
// their lines.
TEST_F(StoryDetailTest, TheChaptersCardIsAsTallAsItsLines) {
    StoryDetailPopup::Show(102);
    RunSeconds(2);
    const Node& tab = Scene::Find("StoryTab");
    const Node& grid = tab.Find("StoryGrid");
    const int lines = (static_cast<int>(grid.ChildCount()) + 3) / 4;
    ASSERT_GT(lines, 0);
    const bool hasHelp = tab.Find("DescriptionButton").IsActiveSelf();
    EXPECT_EQ(grid.position, hasHelp ? Vec2(-150, -81) : Vec2(-150, -33));
    EXPECT_EQ(tab.Find<Widget>("TabBackground").Height(), (hasHelp ? 71 : 10) + lines * 72);
}

TEST_F(StoryDetailTest, TicketListsNameEachTitleAndCharacterOnce) {
    // The caller's map is what is posted.
    ASSERT_TRUE(Await(UnlimitedTicketStoryListDao::Using({{"m_unlimited_ticket_id", 1}, {"m_title_id", 1}})));
    const Json posted = service.Calls("/api/get_unlimited_ticket_story_list_api.php").back()["params"];
    EXPECT_EQ(posted["m_unlimited_ticket_id"].ToInt(), 1);
    EXPECT_EQ(posted["m_title_id"].ToInt(), 1);
    EXPECT_THAT(UnlimitedTicketStoryListDao::CharaIdList(), ElementsAre(12, 13));
    EXPECT_THAT(UnlimitedTicketStoryListDao::GetUnlimitedTicketStoryIdListByCharaId(12), ElementsAre(102, 105));

    service.Command("fail /api/get_unlimited_ticket_title_list_api.php patch m_title_id_list [3,1,3]");
    ASSERT_TRUE(Await(UnlimitedTicketTitleListDao::Using({{"m_unlimited_ticket_id", 1}})));
    EXPECT_THAT(UnlimitedTicketTitleListDao::titleIdList, ElementsAre(3, 1));

    service.Command("set unlimitedTicket.usedAt 1000000");
    ASSERT_TRUE(Await(UnlimitedTicketHistoryDao::Using()));
    EXPECT_EQ(UnlimitedTicketHistoryDao::unlimitedTicketHistoryList.size(), 1u);

    // A list of another kind, even an empty one, is a damaged reply: the reader is told so, and the call waits for the
    // notice to go before it leads to the start.
    service.Command("heal");
    for (const char* damaged : {"/api/get_unlimited_ticket_story_list_api.php patch m_gstory_data_list []",
                                "/api/get_unlimited_ticket_title_list_api.php patch m_title_id_list {}"}) {
        service.Command(std::string("fail ") + damaged + " times 1");
        std::optional<bool> read;
        Scene::StartTask([](std::optional<bool>& result, bool stories) -> Task {
            result =
                stories ? co_await UnlimitedTicketStoryListDao::Using({{"m_unlimited_ticket_id", 1}, {"m_title_id", 1}})
                        : co_await UnlimitedTicketTitleListDao::Using({{"m_unlimited_ticket_id", 1}});
        }(read, std::string_view(damaged).find("story") != std::string_view::npos));
        RunSeconds(1);
        EXPECT_FALSE(read.has_value()) << damaged;
        EXPECT_TRUE(CommonPopupManager::IsShowingPopup()) << damaged;
    }
}

// A ticket's lists read before their call has answered say so in the log; the filter by character does not. The done
// flag is up once an answer has been read, and down while a call runs.
TEST_F(StoryDetailTest, TicketListsReadBeforeTheirAnswerSaySo) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    const auto logOf = [](const std::function<void()>& read) {
        testing::internal::CaptureStderr();
        read();
        return testing::internal::GetCapturedStderr();
    };
    const std::string early = "UnlimitedTicketStoryListDaoへのアクセスはUsing後!!";
    EXPECT_FALSE(UnlimitedTicketStoryListDao::isDone);
    EXPECT_THAT(logOf([] { UnlimitedTicketStoryListDao::GstoryIdList(); }), testing::HasSubstr(early));
    EXPECT_THAT(logOf([] { UnlimitedTicketStoryListDao::CharaIdList(); }), testing::HasSubstr(early));
    EXPECT_THAT(logOf([] { UnlimitedTicketStoryListDao::UnlimitedTicketInfo(); }), testing::HasSubstr(early));
    EXPECT_EQ(logOf([] { UnlimitedTicketStoryListDao::GetUnlimitedTicketStoryIdListByCharaId(0); }), "");
    EXPECT_THAT(logOf([] { UnlimitedTicketTitleListDao::TitleIdList(); }),
                testing::HasSubstr("UnlimitedTicketTitleListDaoへのアクセスはUsing後!!"));
    EXPECT_THAT(logOf([] { UnlimitedTicketHistoryDao::UnlimitedTicketHistoryList(); }),
                testing::HasSubstr("UnlimitedTicketHistoryDaoへのアクセスはUsing後!!"));

    ASSERT_TRUE(Await(UnlimitedTicketStoryListDao::Using({{"m_unlimited_ticket_id", 1}, {"m_title_id", 1}})));
    EXPECT_TRUE(UnlimitedTicketStoryListDao::isDone);
    EXPECT_EQ(logOf([] { UnlimitedTicketStoryListDao::GstoryIdList(); }), "");
    ASSERT_TRUE(Await(UnlimitedTicketTitleListDao::Using({{"m_unlimited_ticket_id", 1}})));
    EXPECT_TRUE(UnlimitedTicketTitleListDao::isDone);
    service.Command("fail /api/get_unlimited_ticket_history_api.php patch u_unlimited_ticket_history [1] times 1");
    EXPECT_FALSE(Await(UnlimitedTicketHistoryDao::Using()));
    EXPECT_FALSE(UnlimitedTicketHistoryDao::isDone);
}

// The ending set goes after so many cells that it fills the right half of a line of four.
TEST_F(StoryDetailTest, FillersPutTheEndingSetOnTheRightHalfOfALine) {
    for (int size = 0; size < 9; ++size) {
        const int before = size + ChapterList::FillerCount(size);
        EXPECT_EQ(before % 4, 2) << size;
        EXPECT_LT(ChapterList::FillerCount(size), 4) << size;
    }
    EXPECT_EQ(ChapterList::FillerCount(3), 3);
}

using CountDownTest = SceneTest;

TEST_F(CountDownTest, CountsOnlyARealDurationAndEndsOnce) {
    auto& label = Node::Create("Label").Add<Label>();
    auto& countDown = Node::Create("Clock").Add<TimeReleaseCountDown>();
    int ends = 0;
    countDown.onFinished.Set([&] { ++ends; });
    const std::pair<const char*, const char*> cases[] = {
        {"26:10:5", "in 26:10:03"}, {"00:00:00", "kept"}, {"soon", "kept"}, {"00:00:01", "in 00:00:00"}};
    for (const auto& [time, afterTwoSeconds] : cases) {
        label.SetText("kept");
        countDown.StartCountDown(label, "{0} {1}", {"in", time}, 1);
        RunSeconds(2.5);
        EXPECT_EQ(label.Text(), afterTwoSeconds);
    }
    EXPECT_EQ(ends, 1);
}

// A second goes once the frames add up to one, the rest of that frame dropped: frames of 0.4 s take a second off at
// the third and the sixth, and a frame of 2.5 s takes off one.
TEST_F(CountDownTest, CountsFramesASecondAtATimeAndDropsTheRest) {
    Clock::SetFrameRate(10);
    Clock::SetTimeScale(4);
    auto& label = Node::Create("Label").Add<Label>();
    auto& countDown = Node::Create("Clock").Add<TimeReleaseCountDown>();
    countDown.StartCountDown(label, "{0} {1}", {"in", "26:10:05"}, 1);
    std::vector<std::string> shown;
    for (int frame = 1; frame <= 6; ++frame) {
        RunFrames();
        shown.push_back(label.Text());
    }
    EXPECT_THAT(shown, testing::ElementsAre("in 26:10:05", "in 26:10:05", "in 26:10:04", "in 26:10:04", "in 26:10:04",
                                            "in 26:10:03"));
    Clock::SetTimeScale(25);
    RunFrames();
    EXPECT_EQ(label.Text(), "in 26:10:02");
    Clock::SetTimeScale(1);
}

// A list row's count goes on while the row is parked away from the view: counting frames, it would come back showing
// the time it had when it left.
TEST_F(CountDownTest, ACountParkedForAWhileShowsTheTimeLeftWhenItComesBack) {
    auto& label = Node::Create("Label").Add<Label>();
    auto& countDown = Node::Create("Clock").Add<TimeReleaseCountDown>();
    countDown.towardsMoment = true;
    countDown.StartCountDown(label, "{0} {1}", {"in", "00:00:10"}, 1);
    RunFrames();
    countDown.GetNode().SetActive(false);
    RunSeconds(5);
    countDown.GetNode().SetActive(true);
    RunFrames();
    EXPECT_EQ(label.Text(), "in 00:00:05");
}

// Only the arrow to a story that exists is shown, at its side of the share buttons, and only a shown one nudges.
TEST_F(StoryDetailTest, OnlyTheArrowToAnotherStoryShowsAndNudges) {
    Patch("gstory_info.back_gstory_id 0");
    StoryDetailPopup::Show(102);
    RunSeconds(2);
    const Node& links = Scene::Find("Links");
    const Node& previous = links.Find("PreviousPanel");
    const Node& next = links.Find("NextPanel");
    EXPECT_FALSE(previous.IsActiveSelf());
    EXPECT_FALSE(previous.Find("PreviousStoryButton").Get<TweenPosition>().IsEnabled());
    ASSERT_TRUE(next.IsActiveSelf());
    EXPECT_EQ(next.position.x, 180);
    EXPECT_TRUE(next.Find("NextStoryButton").Get<TweenPosition>().IsEnabled());
}

// The page and the shade behind it fade each on its own, over 0.35 s after 0.05 s: in on opening, out before the next
// story, and the next one comes in only once the page has faded out.
TEST_F(StoryDetailTest, ThePageAndItsShadeEachFadeInAndOutOnTheirOwn) {
    auto& popup = StoryDetailPopup::Show(102);
    RunSeconds(2);
    Node& page = popup.GetNode().Find("PopupPanel");
    Node& shade = popup.GetNode().Find("PopupBackGround");
    ASSERT_NE(shade.Parent(), &page);
    const auto alphaOf = [](Node& node) { return node.Get<TweenAlpha>().Current(); };
    EXPECT_FLOAT_EQ(alphaOf(page), 1);
    EXPECT_FLOAT_EQ(alphaOf(shade), 1);
    for (Node* node : {&page, &shade}) {
        const auto& tween = node->Get<TweenAlpha>();
        EXPECT_FLOAT_EQ(tween.duration, 0.35f) << node->name;
        EXPECT_FLOAT_EQ(tween.delay, 0.05f) << node->name;
    }

    Tap(Scene::Find("NextStoryButton"));
    RunSeconds(0.2);
    EXPECT_GT(alphaOf(shade), 0);
    EXPECT_LT(alphaOf(shade), 1);
    EXPECT_FLOAT_EQ(alphaOf(shade), alphaOf(page));
    RunSeconds(2);
    EXPECT_FLOAT_EQ(alphaOf(page), 1);
    EXPECT_FLOAT_EQ(alphaOf(shade), 1);
}

// With no story before or after, the arrows' panels stay hidden where the page first puts them, 1 below the chapters'
// card (-504 against its -503); with one to go to, both stand with the share buttons, 29 above it (-474).
TEST_F(StoryDetailTest, TheArrowsStandWithTheShareButtonsOnlyWhenThereIsAStoryToGoTo) {
    const std::tuple<int, int, float> cases[] = {{0, 0, -1}, {0, 1, 29}, {1, 0, 29}};
    for (const auto& [back, next, arrowsAboveTab] : cases) {
        if (back == 0) service.Command("set stories.102.page.gstory_info.back_gstory_id 0");
        if (next == 0) service.Command("set stories.102.page.gstory_info.next_gstory_id 0");
        if (back == 1) service.Command("set stories.102.page.gstory_info.back_gstory_id 101");
        if (next == 1) service.Command("set stories.102.page.gstory_info.next_gstory_id 103");
        auto& popup = StoryDetailPopup::Show(102);
        RunSeconds(2);
        const Node& links = popup.GetNode().Find("PopupPanel/ScrollPanel/Content/StoryTab/Links");
        for (const char* arrow : {"PreviousPanel", "NextPanel"}) {
            EXPECT_FLOAT_EQ(links.position.y + links.Find(arrow).position.y, arrowsAboveTab) << arrow << back << next;
        }
        EXPECT_FLOAT_EQ(links.position.y + links.Find("SNSPanel").position.y, 29);
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The share button is wide alone and narrow beside the gift button. Its label stands at half scale, so its type and
// width are drawn at half their size.
TEST_F(StoryDetailTest, TheShareButtonNarrowsBesideTheGiftButton) {
    const std::tuple<int, float, int, int, int, float> cases[] = {{1, -55, 82, 22, 110, -22},
                                                                  {0, -5, 175, 32, 256, -61}};
    for (const auto& [gift, x, width, fontSize, labelWidth, markX] : cases) {
        Patch(Format(R"(gift_info {{"display_flag":{0},"contains_flag":0}})", gift));
        auto& popup = StoryDetailPopup::Show(102);
        RunSeconds(2);
        const Node& panel = popup.GetNode().Find("PopupPanel/ScrollPanel/Content/StoryTab/Links/SNSPanel");
        EXPECT_EQ(panel.Find("GiftButton").IsActiveSelf(), gift == 1);
        const Node& share = panel.Find("ShareButton");
        EXPECT_EQ(share.position.x, x) << gift;
        EXPECT_EQ(share.Get<Widget>().Width(), width) << gift;
        const auto& label = share.Find<Label>("Label");
        EXPECT_EQ(label.fontSize, fontSize) << gift;
        EXPECT_EQ(label.Width(), labelWidth) << gift;
        EXPECT_EQ(label.GetNode().scale.x * static_cast<float>(label.Width()), labelWidth / 2.0f) << gift;
        EXPECT_EQ(share.Find("MarkSprite").position.x, markX) << gift;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// A long story's hundredth chapter comes after its eleventh, and the ending set's fillers after them all.
TEST_F(StoryDetailTest, ChaptersStandInTheOrderOfTheirNumbers) {
    for (const int number : {11, 100}) {
        service.Command(Format(
            R"(set stories.102.page.chapter_info.{0} {{"chapter_clear_type":0,"chapter_name":"Later","chapter_no":{0},)"
            R"("display_flag":1,"release_type":1,"scenario_id":{0},"chapter_id":9{0},"point":0,"exchange_item_id":0,)"
            R"("chapter_story_type":0}})",
            number));
    }
    StoryDetailPopup::Show(102);
    RunSeconds(2);
    std::vector<std::string> names;
    for (const Node* tile : Scene::Find("StoryGrid").Get<Grid>().Items()) names.push_back(tile->name);
    ASSERT_GE(names.size(), 2u);
    const auto at = [&](const char* name) { return std::ranges::find(names, name) - names.begin(); };
    EXPECT_LT(at("11"), at("100"));
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name < "11" && name.size() == 2; }),
              at("11"));
}

// The buttons stand at fixed heights: a chapter being waited for moves the second button up and the row below it down,
// and a chapter that can be read at once takes the read button to the second button's place, unless that place holds
// the button that unlocks every choice.
// The notice before a scored chapter starts it as the page would, but leaves the page's bookshelf flags as they are;
// only a story not yet bought sends its tap log.
TEST_F(StoryDetailTest, TheScoreNoticeStartsTheChapterAndLeavesThePagesFlags) {
    for (const int bought : {0, 1}) {
        service.Command("set stories.102.page.gstory_info.story_ex_comp_flag " + std::to_string(bought));
        StoryDetailPopup::Show(102);
        RunSeconds(2);
        ASSERT_GE(StoryDetailDao::chapterInfoList.size(), 3u);
        StoryDetailDao::choiceStoryPossessionFlag = 1;
        StoryDetailDao::continueInfo.scenarioStatusChapterId = StoryDetailDao::chapterInfoList[2]->chapterId;
        StoryDetailDao::continueInfo.continueChapterId = 0;
        SessionData::Set(SessionDataKey::TAPLOG_BUY_ROUTE, 3);
        SessionData::Set(SessionDataKey::STORY_DETAIL_POPUP_OPEN_FLAG, true);
        SessionData::Set(SessionDataKey::BOOKSHELFPOPUP_OPEN_FLAG, true);
        service.Command("forget-calls");
        Scene::Single<StoryDetailPopup>()
            ->GetNode()
            .FindBelow<StoryActions>(Node::Search::All)
            ->StartStory(1203, 2, StoryDetailDao::chapterInfoList[1]->chapterId);
        RunSeconds(1);
        Tap(Scene::Find("Buttons/ReadButton"));
        RunSeconds(1);
        EXPECT_EQ(service.Command("calls").find("buy_route=3 : gstory_id=102, scenario_id=1203") != std::string::npos,
                  bought == 0);
        EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 1203);
        EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_DETAIL_POPUP_FLAG), 1);
        EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_GSTORY_ID), 102);
        EXPECT_TRUE(SessionData::Get(SessionDataKey::STORY_DETAIL_POPUP_OPEN_FLAG));
        EXPECT_TRUE(SessionData::Get(SessionDataKey::BOOKSHELFPOPUP_OPEN_FLAG));
        // A comic chapter plays in the upright story scene.
        EXPECT_TRUE(Reaches(SceneName::StorySceneNovel));
        Layout::LoadScene("HomeScene");
        RunSeconds(1);
    }
}

// A page opened over another and closed leaves the page below it to start its own story from the notice, though the
// story loaded last is the other one.
TEST_F(StoryDetailTest, TheScoreNoticeStartsTheStoryOfThePageThatOpenedIt) {
    StoryDetailPopup::Show(102);
    RunSeconds(2);
    StoryActions& below = *Scene::Single<StoryDetailPopup>()->GetNode().FindBelow<StoryActions>(Node::Search::All);
    StoryDetailPopup::Show(101);
    RunSeconds(2);
    ASSERT_EQ(StoryDetailDao::gStoryinfo->gstoryId, 101);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    ASSERT_GE(StoryDetailDao::chapterInfoList.size(), 3u);
    StoryDetailDao::choiceStoryPossessionFlag = 1;
    StoryDetailDao::continueInfo.scenarioStatusChapterId = StoryDetailDao::chapterInfoList[2]->chapterId;
    StoryDetailDao::continueInfo.continueChapterId = 0;
    below.StartStory(1203, 2, StoryDetailDao::chapterInfoList[1]->chapterId);
    RunSeconds(1);
    Tap(Scene::Find("Buttons/ReadButton"));
    RunSeconds(1);
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_GSTORY_ID), 102);
}

TEST_F(StoryDetailTest, TheButtonsStandAtTheirHeights) {
    struct Case {
        int story;
        const char* setUp;
        float read, main, row;
    };
    const Case cases[] = {{102, "", 100.3f, 47.1f, -5.4f},
                          {404, "", 47.1f, 47.1f, -5.4f},
                          {404, "set stories.404.cleared.4041 1799240520", 100.3f, 54.1f, -8.4f},
                          // A button that unlocks every choice keeps the second place, whether a chapter is waited for
                          // or not, and the read button stays above it.
                          {404, "set stories.404.page.is_exchange_all_choice_flag 1", 100.3f, 47.1f, -8.4f},
                          {404, "set stories.404.cleared {}", 100.3f, 47.1f, -5.4f}};
    for (const Case& each : cases) {
        if (*each.setUp) service.Command(each.setUp);
        StoryDetailPopup::Show(each.story);
        RunSeconds(2);
        const Node& buttons = Scene::Find("InformationPanel").Find("Stack/Buttons");
        EXPECT_FLOAT_EQ(buttons.Find("Button1").position.y, each.read) << each.story << each.setUp;
        EXPECT_FLOAT_EQ(buttons.Find("Button2").position.y, each.main) << each.story << each.setUp;
        EXPECT_FLOAT_EQ(buttons.Find("Row").position.y, each.row) << each.story << each.setUp;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// While a chapter is waited for, the time left under the second button is in the title's accent; a heart sale's
// balloon is in the small type of its design.
// A waited chapter shows its time left in whole hours past a day, or that it is out, and its button opens it early or
// at once; with nothing to wait for, the sample button takes the second place in the accent and reads the first.
TEST_F(StoryDetailTest, AWaitedChapterShowsItsTimeLeftOrThatItIsOutAndItsButtonFollows) {
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(MasterDao::mGstoryDao.GetDto(404)->titleId);
    const auto limit = [](const char* next, const char* now) {
        return std::string(R"({"first_scenario_id":900,"next_release_time":")") + next + R"(","now_time":")" + now +
               R"(","next_chapter_id":4,"chapter_name":"Chapter 4","next_scenario_id":904,"now_chapter_no":3,"all_chapter_no":8,"play_limit_time":0,"next_chapter_story_type":0})";
    };
    struct Case {
        const char *next, *now, *remaining, *main;
        float read, mainY, row;
        bool mainShown;
    };
    const Case cases[] = {
        {"2027-01-02 14:03:04", "2027-01-01 12:00:00", "Remaining: 26:03:04[-]", "Read Chapter 4", 100.3f, 54.1f, -8.4f,
         true},
        {"2027-01-02 14:03:04", "2027-01-02 14:03:04", "Now Available![-]", "Read Chapter 4", 100.3f, 54.1f, -8.4f,
         true},
        {"0000-00-00 00:00:00", "2027-01-02 14:03:04", "", "", 47.1f, 47.1f, -5.4f, false},
    };
    for (const Case& c : cases) {
        Patch("play_limit_info " + limit(c.next, c.now));
        StoryDetailPopup::Show(404);
        ASSERT_TRUE(RunUntil([] {
            const Node* panel = Scene::TryFind("InformationPanel");
            return panel && panel->Find("Stack/Buttons/Button1").IsActiveSelf();
        }));
        const Node& buttons = Scene::Find("InformationPanel").Find("Stack/Buttons");
        EXPECT_EQ(buttons.Find<Label>("Button1/Label").PlainText(), "Read a Sample") << c.next << c.now;
        EXPECT_EQ(buttons.Find("Button2").IsActiveSelf(), c.mainShown) << c.now;
        if (c.mainShown) {
            EXPECT_EQ(buttons.Find<Label>("Button2/Label").PlainText(), c.main);
            EXPECT_EQ(buttons.Find<Label>("Button2/Remaining").Text(), title->textColor1Str + c.remaining) << c.now;
        }
        EXPECT_FLOAT_EQ(buttons.Find("Button1").position.y, c.read) << c.now;
        EXPECT_FLOAT_EQ(buttons.Find("Button2").position.y, c.mainY) << c.now;
        EXPECT_FLOAT_EQ(buttons.Find("Row").position.y, c.row) << c.now;
        EXPECT_EQ(Scene::Find("DescriptionButton/Label").Get<Label>().PlainText(), "What is Heartwoven?");
        SessionData::Set(SessionDataKey::STORY_SCENARIO_ID, 0);
        if (!c.mainShown) {
            EXPECT_EQ(buttons.Find<Widget>("Button1").color, title->bgColor4);
            EXPECT_EQ(buttons.Find<Label>("Button1/Label").color, Color::White());
            RunSeconds(2);
            Tap(buttons.Find("Button1"));
            RunSeconds(1);
            EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 900);
        }
        if (c.mainShown) {
            RunSeconds(2);
            Tap(buttons.Find("Button2"));
            RunSeconds(1);
            EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), std::string(c.now) == c.next ? 904 : 0)
                << c.now;
        }
        Layout::LoadScene("HomeScene");
        RunSeconds(1);
    }
}

TEST_F(StoryDetailTest, TheTimeLeftIsInTheAccentAndTheHeartSaleBalloonIsSmall) {
    service.Command("set stories.404.cleared.4041 1799240520");
    StoryDetailPopup::Show(404);
    RunSeconds(2);
    const Label& remaining = Scene::Find("InformationPanel").Find<Label>("Stack/Buttons/Button2/Remaining");
    ASSERT_TRUE(remaining.GetNode().IsActive());
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(MasterDao::mGstoryDao.GetDto(404)->titleId);
    EXPECT_EQ(remaining.color, title->bgColor4);
    CommonPopupManager::ClosePopup();
    RunSeconds(1);

    service.Command("world rich");
    MasterDao::Reset();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    StoryDetailPopup::Show(101);
    RunSeconds(2);
    const Label& balloon = Scene::Find("HeartwovenCouponBalloon/Label").Get<Label>();
    EXPECT_EQ(balloon.Text(), "30% OFF");
    EXPECT_EQ(balloon.fontSize, 11);
}

// A sale beside a coupon: the sale's mark starts to come and go at once, and the coupon's on the same curve 2.5 s
// later, so that the two take turns in their one place; the prices make way for the plain price.
TEST_F(StoryDetailTest, ASaleBesideACouponTakesTurnsWithItTwoAndAHalfSecondsLater) {
    service.Command("set stories.102.page.gstory_info.trial_story_flag 0");
    service.Command("set stories.102.page.gstory_info.point 200");
    service.Command("set stories.102.page.gstory_info.sale_before_point 300");
    service.Command(
        R"(set stories.102.page.story_coupon_list {"1":{"m_get_item_id":1,"coupon_type":1,"name":"c","count":1,)"
        R"("start_date":"2026-01-01 00:00:00","end_date":"2028-01-01 00:00:00","image_url":"c.png"}})");
    StoryDetailPopup::Show(102);
    ASSERT_TRUE(RunUntil([] {
        const Node* panel = Scene::TryFind("InformationPanel");
        return panel && panel->Find("Stack/Buttons/Button2").IsActiveSelf();
    }));
    const Node& main = Scene::Find("InformationPanel").Find("Stack/Buttons/Button2");
    const auto& sale = main.Find("Discount").Get<TweenAlpha>();
    const auto& coupon = main.Find("CouponBalloon").Get<TweenAlpha>();
    EXPECT_EQ(main.Find<Label>("Label").PlainText(), "200 Coins");
    EXPECT_FALSE(main.Find("SaleObject").IsActiveSelf());
    EXPECT_EQ(main.Find<Label>("Discount/Label").PlainText(), "100 Coins Off!");
    EXPECT_TRUE(sale.IsEnabled());
    EXPECT_FALSE(coupon.IsEnabled());
    EXPECT_EQ(main.Find<Widget>("CouponBalloon").color.a, 0);
    RunSeconds(2.4);
    EXPECT_FALSE(coupon.IsEnabled());
    RunSeconds(0.2);
    EXPECT_TRUE(coupon.IsEnabled());
    // Each is seen in the half of the loop where the other is not.
    for (int step = 0; step < 20; ++step) {
        RunSeconds(0.25);
        EXPECT_FALSE(main.Find<Widget>("Discount").color.a > 0.5f && main.Find<Widget>("CouponBalloon").color.a > 0.5f)
            << step;
    }
}

// The way to the title's page follows the last part of the page that is shown, at that part's distance: below the
// middle of its last chapter (or of the line that says there is none), secret chapter or picture, or below the
// comments' card. It stands over none of the cards, also where a secret chapter is the last.
TEST_F(StoryDetailTest, TheWayToTheTitleFollowsTheLastPartOfThePage) {
    struct Case {
        const char* setUp;
        const char* last;
        float below;
    };
    const Case cases[] = {{"set storyPageReviews 8", "Tabs/ReviewTab", 0.1f},
                          {"set storyPageReviews 0", "Tabs/AlbumTab/Stack/AlbumGrid", 0.25f},
                          {"set stories.101.page.album_info []", "Tabs/SecretStoryTab/Stack/SecretGrid", 0.25f},
                          {"set stories.101.page.secret_story_info []", "StoryTab/StoryGrid", 0.2f},
                          {"set stories.101.page.chapter_info {}", "StoryTab/NoChapters", 0.2f}};
    for (const Case& each : cases) {
        service.Command(each.setUp);
        auto& popup = StoryDetailPopup::Show(101);
        RunSeconds(2);
        const Node& content = popup.GetNode().Find("PopupPanel/ScrollPanel/Content");
        const Node& last = content.Find(each.last);
        float from = last.WorldPosition().y;
        if (const auto* grid = last.TryGet<Grid>()) {
            ASSERT_FALSE(grid->Items().empty()) << each.setUp;
            from = grid->Items().back()->WorldPosition().y;
        } else if (last.name == "ReviewTab") {
            from = last.Get<Widget>().WorldRect().Bottom();
        }
        const Node& panel = popup.GetNode().Find("PopupPanel/ScrollPanel/TitlePanel");
        EXPECT_NEAR(panel.WorldPosition().y, from - each.below, 1e-4) << each.setUp;

        // Each card stands 18 below the one before (the album 20 further in a story of several endings), and the way
        // to the title below them all.
        const float buttonTop = panel.Find<Widget>("TitleButton").WorldRect().Top();
        const Widget* before = nullptr;
        for (const char* card : {"StoryTab/TabBackground", "Tabs/SecretStoryTab", "Tabs/AlbumTab", "Tabs/ReviewTab"}) {
            const auto& shown = content.Find<Widget>(card);
            if (!shown.GetNode().IsActive()) continue;
            EXPECT_LT(buttonTop, shown.WorldRect().Bottom()) << each.setUp << card;
            if (before) {
                const bool isAfterEndings =
                    shown.GetNode().name == "AlbumTab" && content.Find("Tabs/EndingsGap").IsActive();
                EXPECT_NEAR(before->RectIn(content).Bottom() - shown.RectIn(content).Top(), isAfterEndings ? 38 : 18,
                            0.5)
                    << each.setUp << card;
            }
            before = &shown;
        }
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The page's records are read in their order: a chapter that cannot be read ends the reading there, and what comes
// after the chapters (the place to go on from) stays blank, while the story before them stays read.
TEST_F(StoryDetailTest, AChapterThatCannotBeReadLeavesWhatFollowsItBlank) {
    service.Command(R"(set stories.102.page.continue_info {"continue_chapter_no":3,"continue_scenario_id":10203,)"
                    R"("continue_chapter_id":1023,"scenario_status_chapter_id":1023})");
    Patch("chapter_info.1.chapter_name");
    Scene::StartTask(StoryDetailDao::Using({{"gstory_id", 102}}));
    RunSeconds(2);
    EXPECT_FALSE(StoryDetailDao::isDone);
    ASSERT_TRUE(StoryDetailDao::gStoryinfo);
    EXPECT_EQ(StoryDetailDao::gStoryinfo->gstoryId, 102);
    EXPECT_EQ(StoryDetailDao::continueInfo.continueChapterNo, 0);
}

// A chapter's tile says its name as it stands, and below it in brackets what it takes to read it, when anything. Its
// clear mark takes the title's fourth background colour for a chapter that gave its picture, and its first text colour
// for one that was read, whatever the tile's look.
TEST_F(StoryDetailTest, AChapterTileSaysItsNameAndWhatItTakes) {
    using Role = TitleTint::Role;
    const struct {
        int type, clear;
        const char* text;
        Role mark;
    } cases[] = {{0, 1, "Ex", Role::Text1},
                 {0, 2, "Ex", Role::Bg4},
                 {2, 1, "Ex\n(30 Coins)", Role::Text1},
                 {2, 2, "Ex\n(30 Coins)", Role::Bg4},
                 {7, 1, "Ex", Role::Text1}};
    for (const auto& [type, clear, text, mark] : cases) {
        service.Command(Format(R"(set stories.102.page.chapter_info.1 {{"chapter_clear_type":{1},"chapter_name":"Ex",)"
                               R"("chapter_no":1,"display_flag":1,"release_type":{0},"scenario_id":10201,)"
                               R"("chapter_id":1021,"point":30,"exchange_item_id":5,"chapter_story_type":0}})",
                               type, clear));
        StoryDetailPopup::Show(102);
        RunSeconds(2);
        const Node& tile = Scene::Find("StoryGrid").Find("01");
        EXPECT_EQ(tile.Find<Label>("Label").Text(), text) << type;
        EXPECT_EQ(tile.Find<TitleTint>("IconTexture").tint, mark) << type << " " << clear;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// A chapter's tile is a button whose sprite rims a background, with its label over them. A chapter that can be read
// is the title's first text colour over its plain button colour; one to buy for coins the text on the accent over the
// accent; a locked one grey, rimmed and written in white, without marks or a tap. A kind of release the page does not
// know keeps the template's look, which is the plain one. The resume mark is the accent on the text on the accent.
TEST_F(StoryDetailTest, AChapterTileTakesTheColoursOfWhatItTakes) {
    service.Command(
        R"(set stories.102.page.chapter_info {)"
        R"("1":{"chapter_clear_type":1,"chapter_name":"Locked","chapter_no":1,"display_flag":1,"release_type":0,)"
        R"("scenario_id":10201,"chapter_id":11,"point":0,"exchange_item_id":0,"chapter_story_type":0},)"
        R"("2":{"chapter_clear_type":2,"chapter_name":"Coin","chapter_no":2,"display_flag":1,"release_type":2,)"
        R"("scenario_id":10202,"chapter_id":12,"point":30,"exchange_item_id":702,"chapter_story_type":0},)"
        R"("3":{"chapter_clear_type":0,"chapter_name":"Free","chapter_no":3,"display_flag":1,"release_type":1,)"
        R"("scenario_id":10203,"chapter_id":13,"point":0,"exchange_item_id":0,"chapter_story_type":0},)"
        R"("4":{"chapter_clear_type":1,"chapter_name":"Bought","chapter_no":4,"display_flag":1,"release_type":3,)"
        R"("scenario_id":10204,"chapter_id":14,"point":0,"exchange_item_id":0,"chapter_story_type":0},)"
        R"("5":{"chapter_clear_type":0,"chapter_name":"Odd","chapter_no":5,"display_flag":1,"release_type":7,)"
        R"("scenario_id":10205,"chapter_id":15,"point":0,"exchange_item_id":0,"chapter_story_type":0}})");
    service.Command(R"(set stories.102.page.continue_info {"continue_scenario_id":10203,"continue_chapter_no":3,)"
                    R"("continue_chapter_id":13,"scenario_status_chapter_id":13})");
    StoryDetailPopup::Show(102);
    RunSeconds(2);
    const MTitleDto& title = *MasterDao::mTitleDao.GetDto(MasterDao::mGstoryDao.GetDto(102)->titleId);
    const Color grey{0.5f, 0.5f, 0.5f, 1}, white = Color::White();
    const struct {
        const char* tile;
        Color sprite, background, label;
        bool hasTap;
    } cases[] = {{"01", white, grey, white, false},
                 {"02", title.textColor2, title.bgColor4, title.textColor2, true},
                 {"03", title.textColor1, title.bgColor3, title.textColor1, true},
                 {"04", title.textColor1, title.bgColor3, title.textColor1, true},
                 {"05", title.textColor1, title.bgColor3, title.textColor1, false}};
    for (const auto& [name, sprite, background, label, hasTap] : cases) {
        const Node& tile = Scene::Find("StoryGrid").Find(name);
        EXPECT_EQ(tile.Get<Widget>().color, sprite) << name;
        EXPECT_EQ(tile.Find<Widget>("Background").color, background) << name;
        EXPECT_EQ(tile.Find<Widget>("Label").color, label) << name;
        const auto* button = tile.TryGet<Button>();
        EXPECT_EQ(button && button->IsEnabled() && !button->onTap.IsEmpty(), hasTap) << name;
    }
    const Node& locked = Scene::Find("StoryGrid").Find("01");
    EXPECT_FALSE(locked.Find("IconTexture").IsActiveSelf());
    EXPECT_FALSE(locked.Find("ContinueTexture").IsActiveSelf());
    const Node& resumed = Scene::Find("StoryGrid").Find("03");
    ASSERT_TRUE(resumed.Find("ContinueTexture").IsActiveSelf());
    EXPECT_EQ(resumed.Find<Widget>("ContinueTexture").color, title.bgColor4);
    EXPECT_EQ(resumed.Find<Widget>("ContinueTexture/Backgrounf").color, title.textColor2);
}

// A secret chapter's tile is the chapters' tile: a button whose sprite rims a background, with its label over them.
// A bought one says its name and that it was bought, in the look of a chapter to read; one not on sale at all is white
// over grey with white words and no clear mark, in any title's colours; any other kind keeps the template's look and
// says nothing of itself. The clear mark is pink for a chapter that gave its picture and navy for one that was read;
// the resume mark follows the chapter read last, also on a grey tile. Only a bought one takes a tap.
TEST_F(StoryDetailTest, ASecretChapterTileTakesTheLookOfItsKindAndMarksItsClearInTheAppsColours) {
    service.Command(
        R"(set stories.101.page.secret_story_info {"7":{"chapter_clear_type":2,"chapter_name":"Sec",)"
        R"("chapter_no":7,"display_flag":1,"release_type":3,"scenario_id":10171,"chapter_id":1017,)"
        R"("point":0,"exchange_item_id":0,"chapter_story_type":0},"8":{"chapter_clear_type":1,)"
        R"("chapter_name":"Sec8","chapter_no":8,"display_flag":1,"release_type":2,"scenario_id":10181,)"
        R"("chapter_id":1018,"point":0,"exchange_item_id":0,"chapter_story_type":0},"12":{)"
        R"("chapter_clear_type":1,"chapter_name":"Sec12","chapter_no":12,"display_flag":1,"release_type":0,)"
        R"("scenario_id":10191,"chapter_id":1019,"point":0,"exchange_item_id":0,"chapter_story_type":0},"13":{)"
        R"("chapter_clear_type":1,"chapter_name":"Sec13","chapter_no":13,"display_flag":0,"release_type":3,)"
        R"("scenario_id":10192,"chapter_id":1020,"point":0,"exchange_item_id":0,"chapter_story_type":0}})");
    service.Command(R"(set stories.101.page.continue_info {"continue_scenario_id":10191,"continue_chapter_no":12,)"
                    R"("continue_chapter_id":1019,"scenario_status_chapter_id":1019})");
    StoryDetailPopup::Show(101);
    RunSeconds(2);
    const MTitleDto& title = *MasterDao::mTitleDao.GetDto(MasterDao::mGstoryDao.GetDto(101)->titleId);
    const Node& grid = Scene::Find("SecretGrid");
    const Node& base = Scene::Find("SecretStoryTab").Find("Stack/SecretStoryButtonBase");
    EXPECT_FALSE(base.IsActiveSelf());
    EXPECT_EQ(grid.TryFind("0013"), nullptr);
    const Color grey{0.5f, 0.5f, 0.5f, 1}, white = Color::White();
    const auto colorOf = [](const Node& tile, const char* part) {
        const Node* node = *part ? tile.TryFind(part) : &tile;
        if (!node) ADD_FAILURE() << tile.name << " has no " << part;
        return node ? node->Get<Widget>().color : Color{};
    };
    const struct {
        const char* tile;
        const char* text;
        Color sprite, background, label;
        std::optional<Color> mark;
        bool resumes, hasTap;
    } cases[] = {
        {"0007", "Sec\n(Purchased)", title.textColor1, title.bgColor3, title.textColor1, KestleConfig::COLOR_PINK,
         false, true},
        {"0008", "???", colorOf(base, ""), colorOf(base, "Background"), colorOf(base, "Label"),
         KestleConfig::COLOR_NAVY, false, false},
        {"0012", "???", white, grey, white, std::nullopt, true, false},
    };
    for (const auto& each : cases) {
        const Node& tile = grid.Find(each.tile);
        EXPECT_EQ(tile.Find<Label>("Label").Text(), each.text) << each.tile;
        EXPECT_EQ(colorOf(tile, ""), each.sprite) << each.tile;
        EXPECT_EQ(colorOf(tile, "Background"), each.background) << each.tile;
        EXPECT_EQ(colorOf(tile, "Label"), each.label) << each.tile;
        ASSERT_EQ(tile.Find("IconTexture").IsActiveSelf(), each.mark.has_value()) << each.tile;
        if (each.mark) EXPECT_EQ(colorOf(tile, "IconTexture"), *each.mark) << each.tile;
        ASSERT_EQ(tile.Find("ContinueTexture").IsActiveSelf(), each.resumes) << each.tile;
        EXPECT_EQ(colorOf(tile, "ContinueTexture"), title.bgColor4) << each.tile;
        EXPECT_EQ(colorOf(tile, "ContinueTexture/Background"), title.textColor2) << each.tile;
        const auto& button = tile.Get<Button>();
        EXPECT_EQ(button.IsEnabled() && !button.onTap.IsEmpty(), each.hasTap) << each.tile;
    }
    // The template's own look is none of the other two.
    EXPECT_NE(colorOf(base, "Background"), grey);
    EXPECT_NE(colorOf(base, "Background"), title.bgColor3);
}

// The secret card stands for the story's list of secret chapters, hidden ones too: with only hidden ones it is there,
// under its heading, with none of their tiles, and the way to the title's page stands below it; with none at all it is
// not there.
TEST_F(StoryDetailTest, TheSecretCardStandsWhenEverySecretChapterIsHidden) {
    service.Command("set storyPageReviews 0");
    service.Command("set stories.102.page.album_info []");
    const char* hidden =
        R"({"chapter_clear_type":0,"chapter_name":"Sec","chapter_no":7,"display_flag":0,"release_type":3,)"
        R"("scenario_id":10171,"chapter_id":1017,"point":0,"exchange_item_id":0,"chapter_story_type":0})";
    for (const bool hasSecrets : {true, false}) {
        const std::string both = std::string(R"({"7":)") + hidden + R"(,"8":)" + hidden + "}";
        service.Command("set stories.102.page.secret_story_info " + (hasSecrets ? both : std::string("[]")));
        auto& popup = StoryDetailPopup::Show(102);
        RunSeconds(2);
        const Node& card = popup.GetNode().Find("PopupPanel/ScrollPanel/Content/Tabs/SecretStoryTab");
        EXPECT_EQ(card.IsActiveSelf(), hasSecrets);
        if (hasSecrets) EXPECT_EQ(card.Find<Label>("Stack/Heading").PlainText(), "Secret Story");
        EXPECT_TRUE(card.Find<Grid>("Stack/SecretGrid").Items().empty()) << hasSecrets;
        const Widget& button = popup.GetNode().Find<Widget>("PopupPanel/ScrollPanel/TitlePanel/TitleButton");
        if (hasSecrets) EXPECT_LT(button.WorldRect().Top(), card.Get<Widget>().WorldRect().Bottom());
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// A bought story without a place to go on from has a grey "Continue" that takes no tap; its download button tells the
// story's size in the title's text colour by the colour's tag.
TEST_F(StoryDetailTest, ABoughtStoryWithNowhereToGoOnIsGreyAndTellsItsSize) {
    service.Command("set ownedStories.103 true");
    service.Command("set stories.103.page.continue_info.continue_scenario_id 0");
    Patch(R"(gstory_info.file_size "12.3 MB")");
    StoryDetailPopup::Show(103);
    RunSeconds(2);
    const Node& buttons = Scene::Find("InformationPanel").Find("Stack/Buttons");
    const Node& main = buttons.Find("Button2");
    EXPECT_EQ(main.Find<Label>("Label").Text(), "Continue");
    EXPECT_FALSE(main.Get<Button>().IsEnabled());
    EXPECT_EQ(main.Get<Widget>().color, Color(0.5f, 0.5f, 0.5f, 1));
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(MasterDao::mGstoryDao.GetDto(103)->titleId);
    const auto& capacity = buttons.Find<Label>("Row/Button3/Capacity");
    ASSERT_TRUE(capacity.GetNode().IsActive());
    EXPECT_EQ(capacity.Text(), title->textColor1Str + "12.3 MB");
    EXPECT_EQ(capacity.color, Color::White());
}

// Begun again from its first chapter, a waiting story opens in that chapter's presentation, as any start does.
TEST_F(StoryDetailTest, AWaitingStoryBegunAgainOpensInItsFirstChaptersPresentation) {
    ChapterInfoDto first;
    first.chapterNo = 1;
    first.scenarioId = 5001;
    first.chapterStoryType = KestleConfig::COMIC_STORY_CHAPTER_TYPE;
    StoryDetailDao::chapterInfoList.clear();
    StoryDetailDao::chapterInfoList.push_back(first);
    GStoryInfoDto story;
    story.gstoryId = 102;
    StoryActions& actions = Node::Create("Actions").Add<StoryActions>();
    actions.story = story;
    PlayLimitInfoDto limit;
    limit.firstScenarioId = 5001;
    limit.nextReleaseTime = "2099-01-01 00:00:00";
    limit.nextChapterId = 2;
    Scene::StartTask(actions.StartPlayLimitFirstStory(limit));
    RunSeconds(1);
    Press("Yes");
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_SCENARIO_ID), 5001);
    EXPECT_TRUE(SessionData::Get(SessionDataKey::COMIC_STORY_FLAG));
}

namespace {

/// The registrations of first-time hints that the service has had, by kind, in their order.
std::vector<int> Registered(const Service& service) {
    std::vector<int> kinds;
    for (const auto& call : service.Calls("/api/tutorial_regist_api.php")) {
        EXPECT_EQ(call["params"]["display_flag"].ToInt(), 1);
        EXPECT_EQ(call["params"]["title_id"].ToInt(), 0);
        kinds.push_back(call["params"]["tutorial_id"].ToInt());
    }
    return kinds;
}

/// Which of the hints' panels and masks are shown.
std::vector<std::string> ShownHintParts(const Node& popup) {
    std::vector<std::string> shown;
    for (const char* part :
         {"TutorialPanel", "TutorialMask", "TutorialChapterMask", "PlayLimitTutorialPanel", "PlayLimitTutorialMask1",
          "PlayLimitTutorialMask2", "PlayLimitAfterTutorialPanel", "PlayLimitTutorialMask3"}) {
        if (popup.Find(part).IsActiveSelf()) shown.push_back(part);
    }
    return shown;
}

void TapHint(const Node& popup, const char* panel) {
    Node& background = popup.Find(panel).Find("Background");
    EXPECT_FALSE(background.Get<Button>().tints) << panel;
    Tap(background);
}

}  // namespace

// The summary hint counts as seen as soon as it shows; its second step frames the first chapter, and its pointer
// bobs from above that chapter. The counter outlives a reload: a hint shown again then ends at its first tap.
TEST_F(StoryDetailTest, TheSummaryHintFramesTheFirstChapterAtItsSecondStep) {
    service.Command("set tutorials.0.5 0");
    const Node& popup = StoryDetailPopup::Show(102).GetNode();
    RunSeconds(2);
    const Node& panel = popup.Find("TutorialPanel");
    EXPECT_THAT(ShownHintParts(popup), ElementsAre("TutorialPanel", "TutorialMask"));
    EXPECT_TRUE(panel.Find("MessageLabel1").IsActiveSelf());
    EXPECT_EQ(panel.Find<Label>("MessageLabel1/Label").Text(), "Read the summary");
    EXPECT_FALSE(panel.Find("MessageLabel2").IsActiveSelf());
    EXPECT_THAT(Registered(service), ElementsAre(5));

    Node& label = panel.Find("MessageLabel2");
    const float x = label.WorldPosition().x;
    TapHint(popup, "TutorialPanel");
    RunSeconds(1);
    EXPECT_THAT(ShownHintParts(popup), ElementsAre("TutorialPanel", "TutorialChapterMask"));
    EXPECT_FALSE(panel.Find("MessageLabel1").IsActiveSelf());
    EXPECT_TRUE(label.IsActiveSelf());
    EXPECT_EQ(panel.Find<Label>("MessageLabel2/Label").Text(),
              "[ce5396]Find one you like? \nThe first episode [ce5396]is free[0e1438]\n, so go ahead! Try it out.");
    const Node& chapter = Scene::Find("StoryGrid").Child(0);
    const Node& mask = popup.Find("TutorialChapterMask");
    EXPECT_NEAR(mask.WorldPosition().x, chapter.WorldPosition().x, 1e-4);
    EXPECT_NEAR(mask.WorldPosition().y, chapter.WorldPosition().y, 1e-4);
    EXPECT_NEAR(label.WorldPosition().x, x, 1e-4);
    EXPECT_NEAR(label.WorldPosition().y, chapter.WorldPosition().y + 0.2f, 1e-4);
    const auto* bob = label.FindBelow<TweenPosition>();
    ASSERT_NE(bob, nullptr);
    EXPECT_TRUE(bob->IsEnabled());
    EXPECT_FLOAT_EQ(bob->to.y, bob->from.y - 10);
    EXPECT_THAT(Registered(service), ElementsAre(5));

    TapHint(popup, "TutorialPanel");
    RunSeconds(1);
    EXPECT_THAT(ShownHintParts(popup), ElementsAre());

    service.Command("set tutorials.0.5 0");
    popup.Get<StoryDetailPopup>().Reload();
    RunSeconds(2);
    EXPECT_THAT(ShownHintParts(popup), ElementsAre("TutorialPanel", "TutorialMask"));
    EXPECT_THAT(Registered(service), ElementsAre(5, 5));
    TapHint(popup, "TutorialPanel");
    RunSeconds(1);
    EXPECT_THAT(ShownHintParts(popup), ElementsAre("TutorialMask"));
}

// A wait-for-free story with nothing waiting has the two-step hint, which counts as seen only once read to its end;
// one with a chapter waiting has the hint about the timer, seen as soon as it shows.
TEST_F(StoryDetailTest, AWaitForFreeStoryHasTheHintThatFitsItsWait) {
    service.Command("set tutorials.0.14 0");
    service.Command("set tutorials.0.15 0");
    const Node& popup = StoryDetailPopup::Show(104).GetNode();
    RunSeconds(2);
    const Node& panel = popup.Find("PlayLimitTutorialPanel");
    EXPECT_THAT(ShownHintParts(popup), ElementsAre("PlayLimitTutorialPanel", "PlayLimitTutorialMask1"));
    EXPECT_EQ(panel.Find<Label>("MessageLabel1/Label").Text(),
              "Welcome to Heartwoven!\nThese are stories you can read start to finish for FREE!\nUse Hearts♡ to unlock "
              "super special segments of the story!");
    EXPECT_FALSE(panel.Find("MessageLabel2").IsActiveSelf());
    TapHint(popup, "PlayLimitTutorialPanel");
    RunSeconds(1);
    EXPECT_THAT(ShownHintParts(popup), ElementsAre("PlayLimitTutorialPanel", "PlayLimitTutorialMask2"));
    EXPECT_FALSE(panel.Find("MessageLabel1").IsActiveSelf());
    EXPECT_EQ(panel.Find<Label>("MessageLabel2/Label").Text(), "Let's give it a whirl!");
    const auto* whirl = panel.Find("MessageLabel2").FindBelow<TweenPosition>();
    ASSERT_NE(whirl, nullptr);
    EXPECT_TRUE(whirl->IsEnabled());
    EXPECT_THAT(Registered(service), ElementsAre());
    TapHint(popup, "PlayLimitTutorialPanel");
    RunSeconds(1);
    EXPECT_THAT(ShownHintParts(popup), ElementsAre());
    EXPECT_THAT(Registered(service), ElementsAre(14));

    service.Command("clock set 1000000");
    service.Command("set stories.104.cleared.1041 999995");
    popup.Get<StoryDetailPopup>().Reload();
    RunSeconds(2);
    const Node& after = popup.Find("PlayLimitAfterTutorialPanel");
    EXPECT_THAT(ShownHintParts(popup), ElementsAre("PlayLimitAfterTutorialPanel", "PlayLimitTutorialMask3"));
    EXPECT_EQ(after.Find<Label>("MessageLabel3/Label").Text(),
              "Once the timer counts down, the next episode will unlock.\n\n*You cannot go back to replay episodes "
              "you have already read.");
    EXPECT_THAT(Registered(service), ElementsAre(14, 15));
    TapHint(popup, "PlayLimitAfterTutorialPanel");
    RunSeconds(1);
    EXPECT_THAT(ShownHintParts(popup), ElementsAre());
    EXPECT_THAT(Registered(service), ElementsAre(14, 15));
}
