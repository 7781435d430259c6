/*
 * Checks how failures, payments, rewarded videos, reviews, attribution, analytics, push messages
 * and reminders look from outside the app. A test stages a cause, such as a value on the test
 * server, a tap or a leave and return, and lets virtual time run. It then reads the result from
 * the popup shown, the calls the test server received or the entries in HostRecord. Calls and
 * entries pile up while a test runs, so checks compare counts with an earlier count or look at the
 * last entry. Some state lives in static members and stored settings, which tests set before the
 * step that reads it.
 */
#include "app/core/Message.h"
#include "app/core/ResidentController.h"
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/Resident.h"
#include "app/core/services/AdjustSettings.h"
#include "app/core/services/FirebaseAnalyticsManager.h"
#include "app/core/services/IronSourceManager.h"
#include "app/core/services/PushNotificationAchievementController.h"
#include "app/core/services/ReproInitializer.h"
#include "app/core/services/StoreReviewManager.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/home/data/HomeCommonDao.h"
#include "app/myroom/MyRoomDao.h"
#include "app/rewards/roulette/RouletteDao.h"
#include "framework/device/TXPlugin.h"
#include "framework/device/TXSkeinUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/data/Format.h"
#include "platform/host/HostRecord.h"
#include "platform/host/LocalNotifications.h"
#include "platform/host/PhoneServices.h"
#include "platform/host/Tracking.h"
#include "platform/io/Settings.h"
#include "platform/ui/Picture.h"
#include "tests/app/core/CoreTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class ServicesTest : public CoreTest {
protected:
    // StartScene is awaited because the scene's cover holds back the buttons until it ends. A test
    // body that presses a popup's button therefore starts from a scene that already takes taps.
    ServicesTest() {
        RegisterReader();
        CommonSceneManager::AwakeScene();
        Await(CommonSceneManager::StartScene());
    }

    // Calls through an empty Ref inside Guarded, so the failure goes to the app's own failure
    // handling and the test carries on after it.
    static void ThrowNullReference() {
        Guarded("a test", [] { Ref<Node>()->SetActive(true); });
    }

    // The clock is not moved between the two calls, so the time away counts as next to nothing and
    // stays far below the hour after which coming back restarts the app.
    static void LeaveAndComeBack() {
        Runtime::Pause();
        Runtime::Resume();
    }
};

TEST_F(ServicesTest, ANullReferenceIsReportedOnceAndLeadsToTheStartScene) {
    // Set to true beforehand, so that finding it false at the end proves the way to the start
    // scene cleared it.
    HomeCommonDao::isDone = true;
    RunSeconds(6);
    ThrowNullReference();
    // Six seconds pass between the two failures, longer than the five for which a repeated missing
    // clip report is held back. The single report below thus comes from the first message still
    // being open, not from two failures lying close together.
    RunSeconds(6);
    ThrowNullReference();
    EXPECT_EQ(ShownMessage(), Message::DataFileError);
    const std::vector<Json> reports = service.Calls("/api/error_call_api.php");
    ASSERT_THAT(reports, SizeIs(1));
    // The report names the scene in which the failure happened, not the start scene to which the
    // reader is led afterwards.
    EXPECT_THAT(reports[0].Dump(), HasSubstr("ExceptionSceneName=HomeScene | "));
    Press("Yes");
    EXPECT_TRUE(Reaches(SceneName::TopScene));
    EXPECT_FALSE(HomeCommonDao::isDone) << "the home is asked for anew";
    TakeFailures();
}

TEST_F(ServicesTest, FailuresAreHandledAgainAfterThePopupWentWithItsSceneButNeverInterruptAStory) {
    // No round presses its popup away. The TitleScene round therefore begins after a message that
    // only the change of scene has removed, and a handler that still believed it open would show
    // nothing. PlayScene comes last and must stay without a message.
    for (SceneName scene : {SceneName::HomeScene, SceneName::TitleScene, SceneName::PlayScene}) {
        CommonSceneManager::LoadSceneSync(scene);
        RunFrames(2);
        ThrowNullReference();
        EXPECT_EQ(ShownMessage(), scene == SceneName::PlayScene ? "" : Message::DataFileError);
    }
    TakeFailures();
}

TEST_F(ServicesTest, AWebPaymentIsAnnouncedOnceOnComingBack) {
    service.Command("set webPayment.coins 300");
    service.Command("set webPayment.hearts 20");
    LeaveAndComeBack();
    EXPECT_EQ(ShownMessage(), "300 coins, 20 hearts received.");
    Press("Yes");
    // Nothing new was set on the server, so a second return must stay silent: the first notice
    // used the payment up.
    LeaveAndComeBack();
    EXPECT_EQ(ShownMessage(), "");

    // The texts stand as they are, whatever the amount.
    service.Command("set webPayment.coins 1");
    // An amount of zero drops its part of the sentence, and a single coin is written in the
    // singular: 1 and 0 give "1 coin received.", where 300 and 20 named both.
    service.Command("set webPayment.hearts 0");
    LeaveAndComeBack();
    EXPECT_EQ(ShownMessage(), "1 coin received.");
}

// The check on coming back ends once the reader has closed its notice, not when it shows.
TEST_F(ServicesTest, TheWebPaymentCheckLastsUntilItsNoticeIsClosed) {
    service.Command("set webPayment.coins 300");
    // The task is started here directly instead of through a pause and resume, because its handle
    // is needed to see whether the check is still running.
    const TaskHandle check = Scene::StartTask(ResidentController::CheckXsollaPaymentNotice());
    EXPECT_EQ(ShownMessage(), "300 coins received.");
    EXPECT_TRUE(check.IsRunning());
    Press("Yes");
    // The task notices the closed popup only when frames run, so its end is looked at after two of
    // them.
    RunFrames(2);
    EXPECT_FALSE(check.IsRunning());
}

// The quit question hides the story's reviews while it is up, and the reader's "No" brings them back; a question
// closed by something else, or reviews that were not shown, leave them hidden.
TEST_F(ServicesTest, TheQuitQuestionHidesTheReviewsUntilTheReaderSaysNo) {
    Node& panel = Node::Create("StoryReviewPanel");
    const struct {
        bool wasShown, isNo, isShown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& [wasShown, isNo, isShown] : cases) {
        // Set anew in each round, since the round before may have left the panel either way.
        panel.SetActive(wasShown);
        Resident<ResidentController>("ResidentController").OnQuit();
        EXPECT_EQ(ShownMessage(), Message::AppricationQuit);
        EXPECT_FALSE(panel.IsActiveSelf());
        if (isNo) {
            Press("No");
        } else {
            // Closes the question without an answer, so the wait for it ends but must not count as
            // a "No".
            CommonPopupManager::CloseAllToMessagePopup();
        }
        RunSeconds(1);
        EXPECT_EQ(ShownMessage(), "");
        EXPECT_EQ(panel.IsActiveSelf(), isShown) << wasShown << isNo;
    }
    // No case answers yes, so closing the question by other means must not be taken for a wish to
    // quit either.
    EXPECT_FALSE(Runtime::IsQuitRequested());
}

TEST_F(ServicesTest, TheNoClipsMessageLeavesThePopupThatAskedOpen) {
    // This popup stands for the one that asked. The message opens over it, and "Yes" must close
    // the upper one alone, so that the question is what shows again.
    CommonPopupManager::ShowSmallPopupMessage("Watch a clip?");
    Resident<IronSourceManager>("Videos").TapShowReward(0, 5);
    EXPECT_EQ(ShownMessage(), Message::RewardVideoNoMassage);
    Press("Yes");
    EXPECT_EQ(ShownMessage(), "Watch a clip?");
}

// With no clip to play the server hears why, with the device it happened on, at most once in five seconds; the
// message shows each time.
TEST_F(ServicesTest, AMissingClipIsReportedWithTheDeviceAtMostEveryFiveSeconds) {
    using namespace Tarnix::TXPlugin;
    auto& videos = Resident<IronSourceManager>("Videos");
    videos.TapShowReward(0, 5);
    // ShownMarkup keeps the tag in front of the text, which ShownMessage leaves out when the same
    // message is compared further down.
    EXPECT_EQ(ShownMarkup(), std::string("[0e1438]") + Message::RewardVideoNoMassage);
    const std::vector<Json> reports = service.Calls("/api/error_call_api.php");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["params"]["content"].ToString(),
              Format("REWARD_VIDEO_NOT_AVAILABLE pid=25, appliVer={0}, deviceName={1}, osVer={2}", GetAppliVersion(),
                     GetModel(), GetOSVersion()));
    // A clip that cannot play must not be announced as played, so the only call is the error
    // report.
    EXPECT_TRUE(service.Calls("/api/reward_play_api.php").empty());
    Press("Yes");
    // No seconds are run since the first tap, so this one falls within the five: the message
    // returns while the count of reports stays at 1.
    videos.TapShowReward(0, 5);
    EXPECT_EQ(ShownMessage(), Message::RewardVideoNoMassage);
    EXPECT_EQ(service.Calls("/api/error_call_api.php").size(), 1u);
}

TEST_F(ServicesTest, ARewardedVideoIsAnnouncedToTheServerAndRewardsWhenWatched) {
    auto& videos = Resident<IronSourceManager>("Videos");
    std::vector<std::string> heard;
    // Both callbacks are set before the tap, since the video's end is what calls them.
    videos.SetRewardedCallback([&] { heard.push_back("rewarded"); });
    videos.SetClosedCallback([&] { heard.push_back("closed"); });
    videos.TapShowReward(IronSourceManager::kRewardStory, 31);
    // The wait ends as soon as one callback was heard. The check after it therefore also requires
    // that "closed" follows before the condition is looked at again.
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("rewarded", "closed"));
    EXPECT_EQ(service.Calls("/api/reward_play_api.php").at(0)["params"]["m_exchange_item_id"], Json(31));
}

TEST_F(ServicesTest, EachRewardedVideoNamesOnlyWhatItsKindIsPlayedFor) {
    // The roulette and the room's character are the current ones; the caller's id counts for an exchange item only.
    RouletteDao::rouletteId = 5;
    MyRoomDao::charaId = 12;
    // The id 99 is a decoy: it must appear in none of the sent fields. For the coffee, type 4 goes
    // out with character 12 from MyRoomDao; for the roulette, type 1 with roulette 5 from
    // RouletteDao. Only the story's 31 comes from the caller.
    const struct {
        int type, forId;
        std::vector<int> sent;  // the five fields, in the order they go
    } cases[] = {
        {IronSourceManager::kMyRoomCoffee, 99, {4, 0, 0, 0, 12}},
        {IronSourceManager::kRoulette, 99, {1, 0, 5, 0, 0}},
        {IronSourceManager::kRewardStory, 31, {2, 0, 0, 31, 0}},
    };
    auto& videos = Resident<IronSourceManager>("Videos");
    for (const auto& [type, forId, sent] : cases) {
        SCOPED_TRACE(type);
        // The callback holds a reference to this round's flag, so it is replaced in every round,
        // and the wait below lets the video close before the flag goes out of scope.
        bool isClosed = false;
        videos.SetClosedCallback([&] { isClosed = true; });
        videos.TapShowReward(type, forId);
        ASSERT_TRUE(RunUntil([&] { return isClosed; }));
        // Calls of earlier rounds are still in the list, so the last one is taken.
        const Json params = service.Calls("/api/reward_play_api.php").back()["params"];
        std::vector<std::string> keys;
        std::vector<int> values;
        for (const auto& [key, value] : params.Members()) {
            // Passes over the parameters that are not about the reward. Every key beginning with
            // "m_" is kept, so an additional id field would make the comparison of keys fail, not
            // slip by unseen.
            if (key != "reward_type" && key != "play_flag" && !key.starts_with("m_")) continue;
            keys.push_back(key);
            values.push_back(value.ToInt());
        }
        EXPECT_THAT(keys, ElementsAre("reward_type", "play_flag", "m_roulette_id", "m_exchange_item_id", "m_chara_id"));
        EXPECT_EQ(values, sent);
    }
}

TEST_F(ServicesTest, AReviewIsAskedForAtEveryFifthEndUntilTheReaderWritesOne) {
    Await(MasterDao::Using(false));
    // Plays ten story ends and lists those at which a review is due. Ten is a whole number of
    // fives, so the next call finds 5 and 10 again even if the count runs on from the one before.
    const auto dueEnds = [] {
        std::vector<int> due;
        for (int end = 1; end <= 10; ++end) {
            if (StoreReviewManager::CheckReviewStoryEnd(9)) due.push_back(end);
        }
        return due;
    };
    // Cancelling comes first, as it must leave the next ten ends asking as before. Writing a
    // review comes second, because after it no end is due any more.
    for (const char* answer : {Message::Cancel, Message::StoreReviewPopupWriteReview}) {
        EXPECT_THAT(dueEnds(), ElementsAre(5, 10));
        const TaskHandle question = Scene::StartTask(StoreReviewManager::RequestReview());
        Press(answer);
        EXPECT_TRUE(RunUntil([&] { return !question.IsRunning(); }));
    }
    // Two questions were answered but one page was opened, so cancelling opens none.
    EXPECT_THAT(HostRecord::SubjectsOf("Desktop::OpenUrl"), SizeIs(1));
    EXPECT_THAT(dueEnds(), ElementsAre());
}

TEST_F(ServicesTest, TheStartEventCarriesDeviceIdsOnlyAfterConsent) {
    // Sends the event and looks for a qid1 field in the newest entry of the record, which has to
    // be the event just sent.
    const auto sendsIds = [] {
        AdjustSettings::TrackEventWakeUp();
        return std::ranges::count(HostRecord::Entries().back().fields, "qid1", &HostRecord::Fields::value_type::first) >
               0;
    };
    EXPECT_FALSE(sendsIds());
    // A stored POLICY_VERSION is what counts as consent here; the same event sent before it was
    // stored has no ids.
    Tarnix::TXPermanentData::SetData("POLICY_VERSION", "1");
    EXPECT_TRUE(sendsIds());
}

// Scene starts wait for the analytics service and are logged in their order once it is ready; when it cannot be used
// that is logged as an error, and they never are.
using AnalyticsTest = SceneTest;

TEST_F(AnalyticsTest, SceneStartsAreLoggedInOrderOnlyOnceTheServiceIsReady) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    for (const bool isAvailable : {true, false}) {
        Analytics::SetAvailable(isAvailable);
        testing::internal::CaptureStderr();
        // No frame runs between adding the manager and the two scene starts, so both arrive before
        // the service can be ready and have to wait.
        Node::Create("Analytics").Add<FirebaseAnalyticsManager>();
        FirebaseAnalyticsManager::AnalyticsLoadScene("HomeScene");
        FirebaseAnalyticsManager::AnalyticsLoadScene("TitleScene");
        // Counted after the two starts but before the first frame. An event logged at once would
        // fall into this count and be absent from the slice compared below, so the check also
        // proves the waiting.
        const std::size_t before = HostRecord::SubjectsOf("Analytics::LogEvent").size();
        RunFrames(3);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("error: The analytics service is not available") != std::string::npos, !isAvailable);
        const std::vector<std::string> events = HostRecord::SubjectsOf("Analytics::LogEvent");
        if (isAvailable) {
            EXPECT_THAT(std::vector(events.begin() + static_cast<long>(before), events.end()),
                        ElementsAre("scene_HomeScene", "scene_TitleScene"));
        } else {
            EXPECT_EQ(events.size(), before);
        }
        // The node has to be gone before the next round adds a manager of its own under the same
        // name; the frame run after Destroy lets that happen.
        Scene::Find("Analytics").Destroy();
        RunFrames();
    }
    // Availability is shared beyond this test, and the last round left it off.
    Analytics::SetAvailable(true);
}

// Each event names its token twice, its parameters in a fixed order; a tutorial always sends the device's ids and its
// title last, and one without a token goes all the same.
TEST_F(ServicesTest, AttributionEventsCarryTheirParametersInOrder) {
    using Tarnix::TXPermanentData::KEY::UID;
    const std::string uid = Tarnix::TXPermanentData::GetData(UID);
    const std::string qid1 = Tarnix::TXPlugin::GetOldQID(), qid2 = Tarnix::TXSkeinUtility::GetQID();
    // Flattens the newest entry into one line, with its fields in the order they were recorded, so
    // a single comparison covers the call, the token, the values and their order.
    const auto last = [] {
        const HostRecord::Entry entry = HostRecord::Entries().back();
        std::string text = entry.call + " " + entry.subject;
        for (const auto& [key, value] : entry.fields) text += " " + key + "=" + value;
        return text;
    };
    const std::string common = " platform_id=25 contents_id=182 zimvo_uid=" + uid;
    const std::string ids = " qid1=" + qid1 + " qid2=" + qid2;
    // Consent is given first, or the events below would lack qid1 and qid2.
    Tarnix::TXPermanentData::SetData("POLICY_VERSION", "3");
    AdjustSettings::TrackEventWakeUp();
    EXPECT_EQ(last(), "Attribution::TrackEvent p2nx5k" + common + ids + " token=p2nx5k");

    SessionData::Set(SessionDataKey::TUTORIAL_TITLE_TOKEN_ID, 4);
    const std::size_t before = HostRecord::Entries().size();
    // A title of 0 sends nothing, yet the call is not without effect: it still deletes the stored
    // token id, and the start flag stays unset.
    AdjustSettings::TrackEventTutorialPrologue(0);
    EXPECT_EQ(HostRecord::Entries().size(), before);
    EXPECT_FALSE(SessionData::Has(SessionDataKey::TUTORIAL_TITLE_TOKEN_ID));
    EXPECT_FALSE(SessionData::Get(SessionDataKey::TUTORIAL_START_FLAG));
    // The token id went with the call before, so this event has an empty token: the subject is
    // blank and "token=" has nothing after it, but the title 12 is still sent.
    AdjustSettings::TrackEventTutorialPrologue(12);
    EXPECT_EQ(last(), "Attribution::TrackEvent " + common + ids + " token= start_title=12");
    EXPECT_TRUE(SessionData::Get(SessionDataKey::TUTORIAL_START_FLAG));
    // Ending with title 0 clears the start flag without sending. The count is therefore one above
    // the earlier one, which is the prologue of title 12.
    AdjustSettings::TrackEventTutorialEnd(0);
    EXPECT_FALSE(SessionData::Get(SessionDataKey::TUTORIAL_START_FLAG));
    EXPECT_EQ(HostRecord::Entries().size(), before + 1);
    // The flag is already cleared at this point, and the end event goes out regardless.
    AdjustSettings::TrackEventTutorialEnd(12);
    EXPECT_EQ(last(), "Attribution::TrackEvent h7dq3z" + common + ids + " token=h7dq3z start_title=12");
    AdjustSettings::TrackEventBeginnerMissonStory();
    EXPECT_EQ(last(), "Attribution::TrackEvent " + common + ids + " token=");
    AdjustSettings::TrackEventReward();
    EXPECT_EQ(last(), "Attribution::TrackEvent t9cy2f" + common + ids + " token=t9cy2f");
    AdjustSettings::AdjustSend("abc9", true);
    EXPECT_EQ(last(), "Attribution::TrackEvent abc9" + common + ids + " token=abc9");

    // The emptied UID still sends its field, with no value. Consent has not been withdrawn, yet
    // this event carries neither qid1 nor qid2.
    Tarnix::TXPermanentDataCore::SetData(UID, "");
    AdjustSettings::TrackEventQID();
    EXPECT_EQ(last(), "Attribution::TrackEvent q8ztv1 platform_id=25 contents_id=182 zimvo_uid= token=q8ztv1");
}

TEST_F(ServicesTest, OnlyAPushMessageWithAnIdIsReported) {
    auto& push = Resident<PushNotificationAchievementController>("Push");
    // The first three have no reserve_id to report: one is not JSON, one is an array and one is an
    // object with another key. The last two have one, the final one next to a notification key,
    // and all five together must lead to a single call.
    for (const char* data : {"junk", "[1]", R"({"open_pattern_id":2})", R"({"reserve_id":77})",
                             R"({"reserve_id":78,"notification":"x"})"}) {
        RunSeconds(2);
        push.SendAchievementLog(data);
    }
    RunSeconds(1);
    EXPECT_THAT(service.Calls("/api/push_log_call_api.php"), SizeIs(1));
}

TEST_F(ServicesTest, ALazyPictureIsFetchedWhenSeenAndAgainAfterAFailureAtTheSizeItIsShown) {
    Node& item = Scene::Find("MainCamera").AddChild("Item");
    auto& picture = item.Add<Picture>();
    picture.SetSize(20, 30);
    // Far outside the camera's view, so nothing may be fetched yet. The second Show replaces the
    // address of the first, which must then never be asked for.
    item.position = {0, 5000};
    LazyLoadTexture::Show(picture, UrlOf("replaced.png"));
    LazyLoadTexture::Show(picture, UrlOf("cover.png"));
    // Empties the list of requested paths, so that the check after the next second sees only what
    // is asked for from here on.
    TakePaths();
    RunSeconds(1);
    EXPECT_THAT(TakePaths(), ElementsAre());

    // Brings the item into view. Its picture is not hosted yet, so this one request fails and
    // leaves the component waiting for another try.
    item.position = {};
    RunSeconds(1);
    EXPECT_THAT(service.Calls("/replaced.png"), SizeIs(0));
    EXPECT_THAT(service.Calls("/cover.png"), SizeIs(1));

    Host("cover.png", Texture::Create(200, 300, Color::White())->EncodePng());
    // Switching the item off and on is what starts the new try after the failure.
    item.SetActive(false);
    item.SetActive(true);
    RunSeconds(1);
    ASSERT_TRUE(picture.texture);
    // The file is 200 by 300, but the texture is kept at the 20 by 30 of the widget. Once it has
    // arrived, the loading component removes itself.
    EXPECT_EQ(picture.texture->Size(), Vec2(20, 30));
    EXPECT_FALSE(item.TryGet<LazyLoadTexture>());
}

TEST(SystemOpenerTest, OnlyAWebAddressGoesToTheBrowser) {
    // The scheme is matched without regard to upper or lower case.
    for (const char* url : {"http://example.com/sale", "HTTPS://example.com"})
        EXPECT_TRUE(SystemOpener::IsWebAddress(url));
    for (const char* url : {"", "http://", "https:///etc/passwd", "file:///etc/passwd", "javascript:alert(1)",
                            "mailto:a@b.c", "; rm -rf ~"}) {
        EXPECT_FALSE(SystemOpener::IsWebAddress(url)) << url;
    }
}

// The push service has no token until it has registered: the marketing service gets it on the try that brings one, 0.2
// s apart, and after ten empty tries none at all.
TEST_F(ServicesTest, TheMarketingServiceGetsThePushTokenOnTheTryThatBringsOne) {
    const struct {
        std::vector<std::string> answers;
        size_t asked;
        std::string handedOver;
    } cases[] = {{{"", "", "", "tkn"}, 4, "tkn"}, {{""}, 10, ""}};
    for (const auto& [answers, wantAsked, handedOver] : cases) {
        size_t asked = 0;
        // The last answer repeats once the list is used up, so the single empty answer of the
        // second case serves all ten tries.
        Push::SetTokenSource([&] { return answers.at(std::min(asked++, answers.size() - 1)); });
        const size_t handedBefore = HostRecord::SubjectsOf("Marketing::SetPushToken").size();
        // Clears the token left by the round before. This call is recorded too and comes after the
        // count was taken, which is why one entry is expected without a token and two with one.
        Marketing::SetPushToken("");
        Node::Create("Marketing").Add<ReproInitializer>();
        RunSeconds(0.5);
        // Tries at 0, 0.2 and 0.4 s make three. The fourth, at about 0.6 s, brings the token in
        // the first case, and the tenth, at about 1.8 s, ends the second well before the time run
        // below is over.
        EXPECT_EQ(asked, 3u) << wantAsked;
        EXPECT_EQ(Marketing::PushToken(), "");
        RunSeconds(3);
        EXPECT_EQ(asked, wantAsked);
        EXPECT_EQ(Marketing::PushToken(), handedOver);
        EXPECT_EQ(HostRecord::SubjectsOf("Marketing::SetPushToken").size() - handedBefore,
                  handedOver.empty() ? 1u : 2u);
    }
    // The source refers to variables of the loop, so it must not outlive them.
    Push::SetTokenSource({});
}

// Two reminders are reserved on leaving, five and nine days after the next 19:07, and dropped on coming back; with
// every push notice off none is. Back after more than an hour away the app starts again; after exactly one it stays.
TEST_F(ServicesTest, RemindersCountFromTheNext1907AndOnlyMoreThanAnHourAwayStartsAgain) {
    // The reminders go by local time. With the zone set to UTC, 19:07 lies 68820 s after the
    // midnight on which the cases are based.
    setenv("TZ", "UTC0", 1);
    tzset();
    UserDao::pushNoticeList.clear();
    UPushNoticeDto on;
    on.ignorePushFlag = 0;
    on.pushNoticeType = 1;
    UserDao::pushNoticeList.push_back(on);
    Resident<ResidentController>("ResidentController");
    // The seconds to 19:07 are cut toward zero: 0.4 s after it is still 0, not a day less one.
    const struct {
        // One second before 19:07, at 68819000, t is 1. One second after it, the next 19:07 is
        // tomorrow's and t is 86399. At 68818600 the remaining 1.4 s are cut to 1.
        std::int64_t at;  // milliseconds of 2027-01-01 UTC
        std::int64_t t;
    } cases[] = {{68819000, 1}, {68821000, 86399}, {68820000, 0}, {68818600, 1}, {68820400, 0}};
    for (const auto& [at, t] : cases) {
        // The product with 1000 does not fit into 32 bits, hence the 64-bit type on the first
        // factor.
        const std::int64_t now = std::int64_t{1798761600} * 1000 + at;
        Clock::MakeVirtual(now);
        Runtime::Pause();
        const auto& pending = LocalNotifications::Pending();
        ASSERT_TRUE(pending.contains(1) && pending.contains(2));
        // Five days are 432000 s and nine are 777600 s. In the first case the reminders are thus
        // due 432001000 and 777601000 ms after leaving.
        EXPECT_EQ(pending.at(1).dueUnixMilliseconds - now, (t + 432000) * 1000) << at;
        EXPECT_EQ(pending.at(2).dueUnixMilliseconds - now, (t + 777600) * 1000) << at;
        EXPECT_EQ(pending.at(1).message, "Don’t forget to get your beginner’s login bonus for special stories!");
        Runtime::Resume();
        EXPECT_TRUE(LocalNotifications::Pending().empty());
    }
    // Without an entry in the list no notice is on, so leaving must reserve nothing.
    UserDao::pushNoticeList.clear();
    Runtime::Pause();
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    const std::int64_t base = (std::int64_t{1798761600} + 1000) * 1000;
    Clock::MakeVirtual(base);
    Runtime::Pause();
    // Only the clock moves between Pause and Resume, so the time away is exactly 3600000 ms, which
    // is not yet more than an hour.
    Clock::MakeVirtual(base + 3600 * 1000);
    Runtime::Resume();
    EXPECT_FALSE(Reaches(SceneName::TopScene)) << "exactly an hour";
    // Goes back to the base and leaves again, so that the second absence is measured from its own
    // start, whatever time the wait above used.
    Clock::MakeVirtual(base);
    Runtime::Pause();
    // 3600500 ms away must restart the app: the half second counts and is not cut off before the
    // comparison.
    Clock::MakeVirtual(base + 3600 * 1000 + 500);
    Runtime::Resume();
    EXPECT_TRUE(Reaches(SceneName::TopScene)) << "an hour and a half second";
}
