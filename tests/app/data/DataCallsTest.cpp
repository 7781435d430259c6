// The data calls against the local service: both sides must agree.
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/XsollaDao.h"
#include "app/data/logs/ErrorCallDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/data/logs/PushLogDao.h"
#include "app/data/tutorial/TitleRecommendDao.h"
#include "app/data/tutorial/TutorialIntroDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "framework/account/TXUserRegisterUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/io/Background.h"
#include "platform/io/Http.h"
#include "platform/io/Settings.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ServiceEnd.h"

using testing::ElementsAre;

namespace {

// Each test starts with a registered account and one finished user call, both made in the
// constructor. The service is a member, so it exists before the constructor's body talks to it,
// and its folder lies in the data folder of the base, which is built before it and outlives it.
class DataCallsTest : public SceneTest {
protected:
    DataCallsTest() {
        service.LoadSettings();
        Await(Tarnix::TXUserRegisterUtility::StartRegister([](auto&&...) {}));
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    }

    // One parameter of each call of a path.
    std::vector<std::string> Sent(const std::string& path, const char* key) {
        std::vector<std::string> values;
        // A call that lacks the parameter is listed as "-", so the list has one entry for every
        // call and its length also tells how many were made.
        for (const Json& call : service.Calls(path)) values.push_back(call["params"].Get(key, "-"));
        return values;
    }

    // A failed ASSERT leaves only this function, not the test that called it, so the other
    // pictures are still tried.
    static void ExpectServed(const std::string& url) {
        Http http({.url = url});
        ASSERT_TRUE(RunUntil([&] { return http.IsDone(); }));
        EXPECT_EQ(http.Status(), Http::kOk) << url;
    }

    Service service{dataDir.path / "service"};
};

TEST_F(DataCallsTest, TheTopCallBringsTheCatalogueAndEveryPictureOfItIsServed) {
    // The service is set up before the top call, because the flags read below come from that
    // call's reply.
    service.Command("set openingMovie false");
    service.Command("set switches.skin false");
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    EXPECT_EQ(MasterDao::movieFlag, 0);
    EXPECT_TRUE(MasterDao::functionDao.isEnableRewardCandy());
    EXPECT_FALSE(MasterDao::functionDao.isEnableSkin());
    EXPECT_TRUE(MasterDao::mNovelDao.isNovel(301));
    // The account's number, after the random digits that make it unguessable.
    const std::string number =
        EncryptUtility::Decode(Tarnix::TXPermanentData::GetData(Tarnix::TXPermanentData::KEY::UID)).value_or("");
    // Eleven random digits and the six of 100001. A uid that cannot be decoded becomes an empty
    // text and fails here.
    EXPECT_EQ(number.size(), 17u);
    EXPECT_TRUE(number.ends_with("100001")) << number;

    // Without this the loop below would pass on an empty catalogue, having checked nothing.
    ASSERT_GE(MasterDao::mTitleDao.GetDtoList().size(), 6u);
    for (const auto& title : MasterDao::mTitleDao.GetDtoList()) {
        for (const std::string& url : {title->ImgUrl(), title->IntroImgUrl(), title->JacketUrl()}) ExpectServed(url);
        // at(0) throws if the title has no banner, so each title must have at least one, and one
        // page too.
        ExpectServed(MasterDao::mTitleAnnounceBannerDao.GetDtoListTitle(title->titleId).at(0)->ImgUrl());
        ExpectServed(MasterDao::mTitlePageDao.GetDtoListTitle(title->titleId).at(0)->ImgUrl());
        for (const auto& story : MasterDao::mGstoryDao.GetDtoListTitle(title->titleId)) {
            ExpectServed(story->ImgUrl());
            if (story->charaId == 0) continue;  // a story of the whole title
            ExpectServed(MasterDao::mCharaDao.GetDto(story->charaId)->ImgUrl());
            ExpectServed(MasterDao::mCharaDao.GetDto(story->charaId)->IntroductionImgUrl2());
        }
    }
    ExpectServed(MasterDao::mTopImageDao.GetDto(2)->Img());

    // The first story is known only after this call for a character; the top call alone is not
    // what is checked here.
    ASSERT_TRUE(Await(MGstoryDao::Using({{"chara_id", 62}})));
    EXPECT_EQ(MGstoryDao::firstStoryId, 602);
}

TEST_F(DataCallsTest, TheTopCallIsRepeatedOnlyAfterAFailureOrAReset) {
    // One reply is broken, so the first call fails and the second goes out again. The third is
    // answered from what the second brought, which leaves two calls in all.
    service.Command("fail /api/top_api.php garbage times 1");
    EXPECT_FALSE(Await(MasterDao::Using(false)));
    EXPECT_TRUE(Await(MasterDao::Using(false)));
    EXPECT_TRUE(Await(MasterDao::Using(false)));
    EXPECT_EQ(service.Calls("/api/top_api.php").size(), 2u);
    EXPECT_TRUE(service.Calls("/api/error_call_api.php").empty());

    MasterDao::Reset();
    // The task is stepped by hand so that the clock can be moved in the middle of it. The first
    // step has to come before the skip: only then do the 70 seconds fall within the call and get
    // reported as 00:01:10.
    Stepper slow(MasterDao::Using(false));
    slow.Step();
    Background::Settle(60);
    Clock::Skip(70);
    ASSERT_TRUE(RunUntil([&] { return !slow.Step(); }));
    EXPECT_THAT(Sent("/api/error_call_api.php", "content"),
                ElementsAre(testing::MatchesRegex(R"(MasterDao Response All Comp Time : 00:01:10(\.[0-9]{7})?)")));
}

// A slow top call is reported with its time as days, hours, minutes and seconds, and the fraction of a second to the
// ten-millionth; one under ten seconds is not reported.
TEST_F(DataCallsTest, ASlowTopCallsTimeIsReportedToTheTenMillionthOfASecond) {
    // Ten seconds exactly is already reported. 90061.5 is 86400 + 3600 + 60 + 1.5, so one day,
    // hour, minute and second and a half. A fraction is written with seven digits or, when it is
    // zero, left out.
    const std::pair<double, const char*> cases[] = {
        {9.999, nullptr}, {10, "00:00:10"}, {12.3456789, "00:00:12.3456789"}, {90061.5, "1.01:01:01.5000000"}};
    std::vector<std::string> expected;
    for (const auto& [seconds, text] : cases) {
        // Without the reset the catalogue would still be held from the round before, and no call
        // would be made to measure.
        MasterDao::Reset();
        Stepper slow(MasterDao::Using(false));
        slow.Step();
        Background::Settle(60);
        Clock::Skip(seconds);
        ASSERT_TRUE(RunUntil([&] { return !slow.Step(); }));
        if (text) expected.push_back(std::string("MasterDao Response All Comp Time : ") + text);
        // Sent gives the calls of the whole test, so the expected list grows from round to round;
        // after 9.999 it is still empty.
        EXPECT_EQ(Sent("/api/error_call_api.php", "content"), expected) << seconds;
    }
}

TEST_F(DataCallsTest, TranslationsStayUntilTheirOwnKindIsFetchedAgain) {
    auto fetch = [](int kind) {
        return Await(MTranslateDao::Using({{"language_code", 2}, {"translation_type", kind}, {"id", 301}}));
    };
    ASSERT_TRUE(fetch(MTranslateDao::TYPE_GENERAL_TEXT));
    // Fetching the captions must not remove the general texts, which are read again at the end of
    // the test.
    ASSERT_TRUE(fetch(MTranslateDao::TYPE_GSTORY_CAPTION));
    EXPECT_THAT(MTranslateDao::gstoryCaptionList->word, testing::StartsWith("Sieben Tage"));

    // No number of times is given, unlike in the tests where one broken reply is followed by a
    // good one.
    service.Command("fail /api/get_translation_api.php garbage");
    EXPECT_FALSE(fetch(MTranslateDao::TYPE_GENERAL_TEXT));
    // The failed fetch of general texts has emptied the caption, while the general texts fetched
    // earlier can still be read.
    EXPECT_FALSE(MTranslateDao::gstoryCaptionList);
    EXPECT_EQ(MTranslateDao::GetGeneralTextById(12), "Bücherregal");
    EXPECT_EQ(MTranslateDao::GetGeneralTextById(99), std::nullopt);
}

TEST_F(DataCallsTest, ANullTranslationLeavesTheScreenItsOwnText) {
    service.Command(
        R"(fail /api/get_translation_api.php patch general_text [)"
        R"({"m_translate_id": 1, "language_code": 2, "translation_type": 4, "link_primary_id": 12, "word": null},)"
        R"({"m_translate_id": 2, "language_code": 2, "translation_type": 4, "link_primary_id": 12, "word": "Regal"},)"
        R"({"m_translate_id": 3, "language_code": 2, "translation_type": 4, "link_primary_id": 13, "word": ""}])");
    ASSERT_TRUE(Await(MTranslateDao::Using({{"language_code", 2}, {"translation_type", 4}})));
    // Two rows share the id 12 and the first one decides. Its word is null, so there is no text,
    // even though the second row has "Regal".
    EXPECT_EQ(MTranslateDao::GetGeneralTextById(12), std::nullopt);
    // An empty word is a translation like any other and is not the same as none.
    EXPECT_EQ(MTranslateDao::GetGeneralTextById(13), "");
    EXPECT_TRUE(MTranslateDao::IsGeneralTextListSet());

    // A number is no translated text.
    EXPECT_THROW(Json::Parse(R"({"m_translate_id": 4, "language_code": 2, "translation_type": 4, "link_primary_id": 14,
                                 "word": 5})")
                     .To<MTranslateDto>(),
                 JsonError);
}

TEST_F(DataCallsTest, AHintStaysDueUntilTheServerHasRegisteredIt) {
    // Only the first registration fails, which gives the two rounds of the loop: refused, then
    // accepted.
    service.Command("fail /api/tutorial_regist_api.php http times 1");
    for (bool isRegistered : {false, true}) {
        EXPECT_EQ(Await(TutorialUpdateDao::Using(TutorialType::SelectPay)), isRegistered);
        // Due is the opposite of registered: after the failure the hint must still be shown, and
        // after the success no more.
        EXPECT_NE(UserDao::GetDtoTutoriaDisplay(TutorialType::SelectPay), isRegistered);
    }
    // The slides read before a reply has been read are logged as read too early; once one has, they are not.
    Settings::Set("DEVELOPMENT_BUILD", true);
    const auto logged = [] {
        testing::internal::CaptureStderr();
        (void)TutorialIntroDao::TutorialInfoList();
        return testing::internal::GetCapturedStderr();
    };
    // Puts the flag back to where it is before any reply, so the outcome does not depend on a test
    // that ran earlier.
    TutorialIntroDao::isDone = false;
    EXPECT_THAT(logged(),
                testing::HasSubstr("TutorialIntroDao\u3078\u306e\u30a2\u30af\u30bb\u30b9\u306fUsing\u5f8c!!"));
    ASSERT_TRUE(Await(TutorialIntroDao::Using({{"tutorial_type", 0}})));
    EXPECT_EQ(logged(), "");
    const TutorialInfoListDto& slide = TutorialIntroDao::TutorialInfoList().at(0);
    ExpectServed(slide.ImgUrl());
    // The address is made from the content host as it stands when it is asked for.
    const std::string host = std::exchange(MasterDao::mSrcDomain, "https://elsewhere.test/");
    EXPECT_EQ(slide.ImgUrl(), "https://elsewhere.test/" + slide.itemFileName);
    MasterDao::mSrcDomain = host;
}

TEST_F(DataCallsTest, TheTitleFinderAsksOneQuestionForEachReset) {
    // A reference to the optional list itself, so it shows the list of whichever reply was read
    // last.
    const auto& answers = TitleRecommendDao::titleRecommendInfoDao.mQuestionList;
    ASSERT_TRUE(Await(TitleRecommendDao::Using(0)));
    // Copied out as a number, since the list it comes from is replaced by later replies.
    int next = answers->at(0).nextQuestionId;
    // No reset has come since the first question, so this sends nothing.
    Await(TitleRecommendDao::Using(next));
    TitleRecommendDao::Reset();
    // An answer without its keys logs the failure's trace alone.
    service.Command(R"(fail /api/get_title_recommend_api.php patch title_recommend_info.question_list [{}] times 1)");
    Settings::Set("DEVELOPMENT_BUILD", true);
    // Capturing starts after the setting is changed and covers just the failing call.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Await(TitleRecommendDao::Using(next)));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("exception: "));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(ReplyFailure::ErrorText)));
    ASSERT_TRUE(Await(TitleRecommendDao::Using(next)));
    EXPECT_EQ(answers->at(1).titleId, 3);
    // The first call is for question 0 and goes without an id, hence "-". The second Using sent
    // nothing; the two entries of 2 are the failed call after the reset and its repeat, which
    // needed no new reset.
    EXPECT_THAT(Sent("/api/get_title_recommend_api.php", "m_title_recommend_question_id"), ElementsAre("-", "2", "2"));

    // Each step is a record of its own: one without a text or answers, or with null for them, keeps none of the step
    // before, and none is not an empty text or list.
    ASSERT_TRUE(TitleRecommendDao::titleRecommendInfoDao.displayMessage);
    for (const char* change : {"display_message", "question_list", "display_message null", "question_list null"}) {
        // A new reset in each round, or Using would not ask and the patched reply would not be
        // used.
        TitleRecommendDao::Reset();
        service.Command(Format("fail /api/get_title_recommend_api.php patch title_recommend_info.{0} times 1", change));
        ASSERT_TRUE(Await(TitleRecommendDao::Using(next)));
        // A patch of the message must leave the answers in place, and the other way round:
        // "display_message null" expects no message but a list.
        const bool isText = std::string_view(change).starts_with("display_message");
        EXPECT_EQ(TitleRecommendDao::titleRecommendInfoDao.displayMessage.has_value(), !isText) << change;
        EXPECT_EQ(answers.has_value(), isText) << change;
    }
}

TEST_F(DataCallsTest, AWebPaymentIsAnnouncedOnce) {
    service.Command("set webPayment.hearts 30");
    // The second call announces 0, and the balance stays at 30 and does not grow to 60, so the
    // payment is credited once however often it is asked for.
    for (int announced : {30, 0}) {
        ASSERT_TRUE(Await(XsollaDao::Using()));
        EXPECT_EQ(UserDao::xsollaPaymentNotice->notice_heart, announced);
        EXPECT_EQ(UserDao::chargeHeart, 30);
    }
}

// The call's own record: the notice of the last reply that was an object, and none while a call runs or after one
// that failed; a reply that is no object keeps the notice before, also across a failed call.
TEST_F(DataCallsTest, TheWebPaymentRecordKeepsTheLastNoticeThroughRepliesThatAreNoObject) {
    using Notice = std::optional<std::pair<int, int>>;
    // Gives point and heart as a pair, in that order, so that whole notices can be compared and
    // none stays apart from a notice of zeros.
    const auto read = [] {
        const auto notice = XsollaDao::dto();
        return notice ? Notice{{notice->notice_point, notice->notice_heart}} : std::nullopt;
    };
    // The text "30" is taken as the number 30. The names that do not match are ignored, and the
    // point, which is missing, stays 0.
    const auto notice =
        XsollaDao::GetUXsollaPaymentNoticeDto(Json::Parse(R"({"notice_heart": "30", "notice_pointx": 7, "foo": 5})"));
    EXPECT_EQ(notice.notice_point, 0);
    EXPECT_EQ(notice.notice_heart, 30);

    service.Command("set webPayment.hearts 30");
    ASSERT_TRUE(Await(XsollaDao::Using()));
    EXPECT_TRUE(XsollaDao::isDone);
    EXPECT_EQ(read(), Notice({0, 30}));
    // A list is a valid reply, so the call succeeds and isDone is true, but there is no notice in
    // it to replace the one held.
    service.Command("fail /api/get_xsolla_payment_notice_api.php patch . [1,2] times 1");
    ASSERT_TRUE(Await(XsollaDao::Using()));
    EXPECT_TRUE(XsollaDao::isDone);
    EXPECT_EQ(read(), Notice({0, 30}));

    // Only the common parameters go, under the loading indicator; a failure is told by the wrapper's own popup.
    const auto keys = [&](const std::string& path) {
        // Takes the latest call of the path, so it has to be asked before the next one goes out.
        const Json params = service.Calls(path).back()["params"];
        std::vector<std::string> names;
        for (const auto& [name, value] : params.Members()) names.emplace_back(name);
        return names;
    };
    // The fixture's user call was made without parameters of its own, so its names are exactly the
    // common ones.
    EXPECT_EQ(keys("/api/get_xsolla_payment_notice_api.php"), keys("/api/user_api.php"));
    std::vector<bool> indicated;
    CommonWebRequest::WatchFailures({.failed = [&](const CommonWebRequest::FailureWatch::Failure& failure) {
        // One entry for each failure, true only if the call showed the indicator and the failure
        // has a notice as well.
        indicated.push_back(failure.showsIndicator && failure.notice);
    }});
    service.Command("fail /api/get_xsolla_payment_notice_api.php http 500 times 1");
    // Started as a task and not awaited, so that the record can be read after one frame, while the
    // call is still running.
    Node::Create("Check").StartTask(XsollaDao::Using());
    RunFrames(1);
    EXPECT_EQ(read(), std::nullopt) << "none while the call runs";
    RunSeconds(2);
    EXPECT_THAT(indicated, ElementsAre(true));
    // The popup is closed and the scene run on before the record's final state is read.
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    EXPECT_FALSE(XsollaDao::isDone);
    EXPECT_EQ(read(), std::nullopt);
    // The last notice is still there underneath although dto() gives none; a later successful
    // reply that is no object brings it back into view, as the next call shows.
    EXPECT_EQ(XsollaDao::_dto->notice_heart, 30);
    service.Command("fail /api/get_xsolla_payment_notice_api.php patch . \"text\" times 1");
    ASSERT_TRUE(Await(XsollaDao::Using()));
    EXPECT_EQ(read(), Notice({0, 30}));
}

// A report is dropped unless more than the interval has gone since the last one sent, which a dropped one leaves; each
// class keeps its own time.
TEST_F(DataCallsTest, ReportsAreThrottled) {
    // Zero stands for no report sent yet, and must not hold back the first one.
    EXPECT_EQ(ErrorCallDao::lastErrorCallTime, 0);
    std::vector<float> lastTimes;
    for (const char* text : {"sent", "dropped", "sent again"}) {
        Await(ErrorCallDao::DoErrorCallPostAPI(text, ErrorCallDao::ERROR_TYPE::WARN));
        lastTimes.push_back(ErrorCallDao::lastErrorCallTime);
        // The reports come at 0, 3 and 6 seconds. The second is too early; the third is only 3
        // seconds after it but 6 after the last one sent, so it goes out. Had the dropped report
        // restarted the interval, the third would be lost too.
        Clock::Skip(3);
    }
    EXPECT_THAT(Sent("/api/error_call_api.php", "content"), ElementsAre("sent", "sent again"));
    EXPECT_GT(lastTimes[0], 0);
    EXPECT_EQ(lastTimes[1], lastTimes[0]);
    EXPECT_GT(lastTimes[2], lastTimes[0] + 5);

    // Two logs in the same instant: no time has gone, which is not more than an interval of 0.
    EXPECT_EQ(LogCallDao::lastLogCallTime, 0);
    for (const char* text : {"first", "same instant"}) {
        // Started without waiting, so that no time passes between the two; awaiting the first
        // would let the clock move on.
        Scene::StartTask(LogCallDao::DoLogCallPostAPI(text, LogCallDao::LOG_TYPE::TAPLOG, 0));
    }
    RunSeconds(1);
    Await(LogCallDao::DoLogCallPostAPI("later", LogCallDao::LOG_TYPE::TAPLOG, 0));
    EXPECT_THAT(Sent("/api/log_call_api.php", "content"), ElementsAre("first", "later"));
    // Still untouched after error and log calls were sent, which shows that the times are not
    // shared.
    EXPECT_EQ(PushLogDao::lastPushLogCallTime, 0);
}

TEST_F(DataCallsTest, EventsCarryTheRouteThroughDetailAndBanner) {
    auto sendBoth = [] {
        Await(EventLogDao::SendStoryStartEvent(3, 45, 6789));
        Await(EventLogDao::SendExchangeEvent(10, 30, "N", EventLogDao::EXCHANGE_TYPE::ticket));
    };
    // Sent once before any route is set, to show that the route parameter is then present but
    // empty.
    sendBoth();
    EventLogDao::SetBannerRoute("b");
    EventLogDao::SetBannerImageUrl("u");
    // The story start event takes its detail step from this key. SetStoryDetailRoute below does
    // not overwrite it: the start event still says BANNER, while the exchange event carries the
    // step set there.
    SessionData::Set(SessionDataKey::EVENT_LOG_STORY_DETAL_ROUTE, "BANNER");
    EventLogDao::SetStoryStartRoute("STORY_DETAIL_POPUP");
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_BANNER);
    EventLogDao::SetExchageRoute(EventLogDao::ROUTE_STORY_DETAIL_POPUP);
    SessionData::Set(SessionDataKey::SCENE_NAME, SceneName::HomeScene);
    sendBoth();

    // A route is the event's own step, the detail step, the banner's route and its picture, joined
    // by "&". The two events name the same steps in different words, so their texts must not be
    // exchanged.
    EXPECT_THAT(
        Sent("/api/event_log_api.php", "params"),
        ElementsAre(
            "|title=3|story=45|scenario=6789|route=|",
            "|item=10|route=|point=30|name=N|exchange_type=ticket|user_type=1|",
            "|title=3|story=45|scenario=6789|route=STORY_DETAIL_POPUP&BANNER&b&u|",
            "|item=10|route=ストーリー詳細ポップアップ&バナー&b&u|point=30|name=N|exchange_type=ticket|user_type=1|"));
    // After the scene name is set, the exchange event reports HomeScene while the story start
    // event still says TopScene.
    EXPECT_THAT(Sent("/api/event_log_api.php", "screen"), ElementsAre("TopScene", "TopScene", "TopScene", "HomeScene"));
}

}  // namespace
