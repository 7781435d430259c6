/*
 * Runs the app's web calls against a local service and checks what the caller, the stores, the
 * screen and the disk are left with. A test first tells the service how to answer, mostly through
 * `Fail`, then awaits a call directly or starts it as a task of the scene, answers the popups with
 * `Press` and reads the outcome. Failures have to be arranged before the call that is to meet
 * them, and retries before the button that sends them. Tests that count fetches empty the list
 * with `TakePaths` first, so that the count covers only what follows.
 */
#include "app/core/net/CommonWebRequest.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/services/SystemOpener.h"
#include "app/core/utility/FileUtility.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/draw/Texture.h"
#include "platform/host/Clipboard.h"
#include "platform/host/Desktop.h"
#include "platform/host/HostRecord.h"
#include "platform/input/Input.h"
#include "platform/io/Files.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "tests/app/core/CoreTest.h"

using namespace CommonWebRequest;
using testing::ElementsAre;
using testing::HasSubstr;

class CommonWebRequestTest : public CoreTest {
protected:
    static constexpr const char* kPath = KestleConfig::API_GET_COMMON_USER;

    CommonWebRequestTest() { RegisterReader(); }

    // Arranges how the service answers calls to `path`. Arrangements queue up in the order given:
    // "times 5" serves five calls and gives way to the next one, while one without "times" goes on
    // for the calls after it.
    void Fail(const std::string& how, const std::string& path = kPath) {
        service.Command(Format("fail {0} {1}", path, how));
    }
    /// As a task of the scene.
    void StartCall(std::string path = kPath, bool loading = true) { Scene::StartTask(Call(std::move(path), loading)); }
    // The path is taken by value because this is a coroutine: it goes on after the caller's
    // expression has ended, so a reference to a temporary string would dangle. The callback given
    // to `Api` runs once for each failed attempt, so it counts retries that fail again as well.
    Task Call(std::string path = kPath, bool loading = true) {
        succeeded = (co_await Api(path, {}, loading, [this] { ++failedAttempts; })).has_value();
    }
    static bool IsLoading() { return Scene::TryFind("LoadingPanel"); }

    // Has three states: true or false once `Api` has returned, and empty while the call is running
    // or when it was ended without ever returning to its caller. Tests that reuse it reset it
    // first.
    std::optional<bool> succeeded;
    int failedAttempts = 0;
};

TEST_F(CommonWebRequestTest, AReplyFillsTheStoresAndItsStampGoesWithTheNextCall) {
    service.Command("set coins 321");
    service.Command("set dataVersion 77");
    ASSERT_TRUE(Await(Api(KestleConfig::API_GET_MASTER_CHECK)));
    EXPECT_EQ(UserDao::freePoint, 0) << "the top call brings master data only";

    ASSERT_TRUE(Await(Api(kPath)));
    EXPECT_EQ(UserDao::freePoint, 321);
    // A named map rather than a temporary, because `Api` writes the stamp into it and the last
    // check reads it back.
    Json post{{"story_id", 3}};
    ASSERT_TRUE(Await(Api(kPath, post)));
    const std::vector<Json> calls = service.Calls(kPath);
    // The master check goes to another path, so it is not among these calls. The first call still
    // sends 0, and only its reply brings the 77 that the second one sends.
    EXPECT_EQ(calls[0]["params"]["last_renew_data_time"].ToInt(), 0);
    EXPECT_EQ(calls[1]["params"]["last_renew_data_time"].ToInt(), 77);
    EXPECT_EQ(post["last_renew_data_time"].ToInt(), 77) << "the stamp goes into the caller's own map";
}

// Told to a callback, a call gives the reply's data as its text, or the empty text once given up; a reply that leads
// back to the start is told to nobody, even by a call that outlives the scene.
TEST_F(CommonWebRequestTest, ACallbackIsToldTheDataTextOrTheEmptyText) {
    std::vector<std::string> told;
    const DataCallback tell = [&told](const std::string& data) { told.push_back(data); };
    Json post = Json::Object();
    Await(Api(kPath, post, tell));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(Json::Parse(told[0]).IsObject()) << told[0];
    EXPECT_TRUE(post.Has("last_renew_data_time"));

    Fail("http 408 times 1");
    // A resident task is not tied to the scene, so the checks below see how the call itself ends
    // and not the effect of a scene change.
    const TaskHandle givenUp = StartResidentTask(Api(kPath, {}, tell));
    GiveUp();
    EXPECT_TRUE(RunUntil([&] { return !givenUp.IsRunning(); }, 5));
    EXPECT_EQ(told, (std::vector<std::string>{told[0], ""}));

    Fail("patch renew_data_flag true times 1");
    const TaskHandle renewed = StartResidentTask(Api(kPath, {}, tell));
    EXPECT_EQ(ShownMessage(), Message::DataUpdate);
    Press("Yes");
    EXPECT_TRUE(Reaches(SceneName::TopScene));
    EXPECT_TRUE(RunUntil([&] { return !renewed.IsRunning(); }, 5));
    // Still the two entries from before: the renewed call has finished, yet it added neither data
    // nor an empty text.
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(CommonWebRequestTest, RetryShowsTheIndicatorAgainAndDeliversTheReply) {
    Fail("http 408 times 1");
    StartCall();
    // The indicator is up as soon as the task has started, without a frame in between. It makes
    // way while the popup asks, and comes back as soon as Retry is pressed.
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(ShownMessage(), Message::ApiErrorTimeout);
    EXPECT_FALSE(IsLoading());
    Press("Retry");
    EXPECT_TRUE(IsLoading());
    RunSeconds(1);
    EXPECT_EQ(succeeded, true);
    EXPECT_FALSE(IsLoading());
}

TEST_F(CommonWebRequestTest, TheSixthFailureOffersTheInquiryPageButMaintenanceHasNoLimit) {
    Fail("http 408 times 5");
    Fail("error 7000 Soon. times 1");
    Fail("http 408");
    StartCall();
    // The first call and five retries make six failures: five of 408 and then the 7000, whose
    // notice is answered with OK. That OK calls once more and meets the lasting 408, which makes
    // the seventh failure and brings the inquiry page in place of Retry.
    for (int i = 0; i < 5; ++i) Press("Retry");
    Press("OK");
    EXPECT_THAT(Buttons(), ElementsAre("Contact us", "Quit"));
    EXPECT_EQ(failedAttempts, 7);
    Press("Contact us");
    EXPECT_THAT(HostRecord::SubjectsOf("Desktop::OpenUrl"), ElementsAre(HasSubstr("/ggl/view_inquire.php?d=")));
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(CommonWebRequestTest, AnInquiryPageThatNoBrowserTakesIsToldBeforeTheAppEnds) {
    Desktop::SetOpenerWorks(false);
    // The quit is handed over as what to do afterwards. It must wait until the notice has been
    // answered, or the reader would never see the address that was put on the clipboard for them.
    OpenInquiryPage(Runtime::RequestQuit);
    Desktop::SetOpenerWorks(true);
    EXPECT_EQ(ShownMessage(), Message::OpenerNoBrowser);
    EXPECT_THAT(Clipboard::GetText(), HasSubstr("/ggl/view_inquire.php?d="));
    EXPECT_FALSE(Runtime::IsQuitRequested());
    Press(Message::Yes);
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(CommonWebRequestTest, EachFailureHasItsTextAndButtons) {
    using enum Tarnix::ErrorStatus;
    const auto coded = [](int code) { return Format(Message::ApiErrorApiErrorCode, code); };
    // The error's fields are, in order, its status, the retries so far, its code and the server's
    // text. With a code of 500, four retries still offer Retry and five lead to the inquiry, even
    // though the server sent a text. With 1002 the text decides: without one the reader may retry,
    // with one there is only the web page.
    const struct {
        Tarnix::ApiErrorInfo error;
        std::string text;
        std::vector<std::string> buttons;
    } cases[] = {
        {{ApiError, 0, 500}, coded(500), {"Retry", "Quit"}},
        {{ApiError, 4, 500, "No coins."}, "No coins.", {"Retry", "Quit"}},
        {{ApiError, 5, 500, "No coins."}, Message::ApiErrorInquiry, {"Contact us", "Quit"}},
        {{ApiError, 0, 1002}, coded(1002), {"Retry", "Quit"}},
        {{ApiError, 0, 1002, "Banned."}, "Banned.", {"Go to the web page?"}},
        {{Exception, 0, 0}, Message::ApiErrorUnknown, {"OK"}},
        {{Exception, 0, 9999}, coded(9999), {"OK"}},
        {{MaintenanceParts, 0, 7001, "Shop closed."}, "Shop closed.", {"OK"}},
        {{Transferred, 0, 1003}, Message::ApiErrorTransferred, {"Start again", "Quit the app"}},
    };
    for (const auto& [error, text, buttons] : cases) {
        CheckErrorInfoAction(error, {}, error.retryCount);
        EXPECT_EQ(ShownMarkup(), "[0e1438]" + text);
        EXPECT_EQ(Buttons(), buttons) << text;
    }
}

TEST_F(CommonWebRequestTest, GarbageAndQuietCallsFailWithoutAWord) {
    Fail("garbage times 1");
    EXPECT_FALSE(Await(Api(kPath)));
    Fail("http 500");
    // A call given up hands over an empty optional, so `succeeded` becomes false here and does not
    // stay empty.
    AsynchronousAPI(kPath, {}, {}, [&](const std::optional<Json>& data) { succeeded = data.has_value(); });
    Layout::LoadScene("TitleScene");
    // "Page" is the scene's own button. A popup for either failure would have added its buttons to
    // the list.
    EXPECT_THAT(Buttons(), ElementsAre("Page"));
    EXPECT_EQ(succeeded, false);
}

TEST_F(CommonWebRequestTest, StaleOrBrokenDataEndsTheCallerAndLeadsToTheStart) {
    // Broken data is tried at two depths: a row that is 7 in a table's list, and a whole block
    // that is 7. The last patch names the block and gives it no value.
    const struct {
        const char* path;
        std::string patch;
        std::string message;
    } cases[] = {
        {kPath, "renew_data_flag true", Message::DataUpdate},
        {kPath, R"(common_master_data {"m_title":{"row_count":1,"list":[7]}})", Message::DataFileError},
        {KestleConfig::API_GET_MASTER_CHECK, "common_master_data 7", Message::DataFileError},
        {KestleConfig::API_GET_MASTER_CHECK, "common_master_data", Message::DataFileError},
    };
    for (const auto& [path, patch, message] : cases) {
        // Each case ends in the top scene, so the next one has to start from a fresh scene of its
        // own.
        Layout::LoadScene("HomeScene");
        RunFrames(2);
        Fail(Format("patch {0} times 1", patch), path);
        StartCall(path);
        EXPECT_EQ(ShownMessage(), message);
        Press("Yes");
        EXPECT_TRUE(Reaches(SceneName::TopScene));
        RunSeconds(2);
        // Empty, not false: the calling task ended inside `Api` and never got to store a result.
        // The two seconds before this leave time for a late one to show.
        EXPECT_EQ(succeeded, std::nullopt);
    }
}

// The stale-data flag is a boolean and the stamp a whole number or its text; any other form of either is passed over,
// and the reply is the caller's as usual. The local service stamps its replies 1.
TEST_F(CommonWebRequestTest, OnlyABooleanFlagAndAWholeStampAreTaken) {
    const struct {
        std::string patch;
        int stampSent;
    } cases[] = {
        {"last_base_time_u \"88\"", 88}, {"last_base_time_u 90", 90},     {"last_base_time_u 91.5", 1},
        {"last_base_time_u \"x\"", 1},   {"last_base_time_u \"\"", 1},    {"last_base_time_u null", 1},
        {"last_base_time_u true", 1},    {"renew_data_flag \"true\"", 1}, {"renew_data_flag 1", 1},
        {"renew_data_flag \"\"", 1},     {"renew_data_flag null", 1},     {"renew_data_flag false", 1},
    };
    // Leaves a stamp of 1 in place. A form that is passed over must keep that stamp, so the 1
    // expected below differs from the 0 of a client that has had no reply.
    ASSERT_TRUE(Await(Api(kPath)));
    for (const auto& [patch, stampSent] : cases) {
        // Each round makes two calls. The first gets the patched reply, and the second shows which
        // stamp was taken from it: after "88" it sends 88, after 91.5 it still sends 1. The second
        // reply carries the service's own stamp again, which puts 1 back for the next round.
        Fail(Format("patch {0} times 1", patch));
        ASSERT_TRUE(Await(Api(kPath))) << patch;
        // The service takes a stamp that is not its own for stale data, so the next reply is told it is fresh.
        Fail("patch renew_data_flag false times 1");
        ASSERT_TRUE(Await(Api(kPath))) << patch;
        EXPECT_EQ(service.Calls(kPath).back()["params"]["last_renew_data_time"].ToInt(), stampSent) << patch;
    }
}

// What a check of the screens hears: each failure with the popup that tells of it, a retry, and the answer to it.
TEST_F(CommonWebRequestTest, AWatchHearsOfEachFailureWithItsNoticeUntilARetryIsAnswered) {
    std::vector<std::string> heard;
    std::vector<Ref<Node>> notices;
    WatchFailures({
        .failed =
            [&](const FailureWatch::Failure& failure) {
                heard.push_back("failed " + failure.apiPath + (failure.showsIndicator ? "" : " quietly"));
                notices.emplace_back(failure.notice);
            },
        .retrying = [&](const std::string& apiPath) { heard.push_back("retrying " + apiPath); },
        .answered = [&](const std::string& apiPath) { heard.push_back("answered " + apiPath); },
    });
    const std::string path = kPath;

    Fail("http 500 times 1");
    StartCall();
    RunSeconds(1);
    ASSERT_EQ(notices.size(), 1u);
    ASSERT_TRUE(notices[0]);
    EXPECT_TRUE(notices[0]->Find<Label>("Label").PlainText().starts_with("Failed to connect. (500)"));
    Press("Retry");
    RunSeconds(1);
    EXPECT_EQ(succeeded, true);
    EXPECT_THAT(heard, ElementsAre("failed " + path, "retrying " + path, "answered " + path));

    // An answer that is not the server's has no notice of the wrapper's own: its caller tells of it.
    heard.clear();
    Fail("garbage times 1");
    // Without the indicator, so the watch is to hear of this failure as a quiet one.
    StartCall(path, false);
    RunSeconds(1);
    EXPECT_EQ(succeeded, false);
    EXPECT_THAT(heard, ElementsAre("failed " + path + " quietly"));
    EXPECT_FALSE(notices.back());

    // A reply that leads back to the start is answered, and then told as a failure of its own.
    heard.clear();
    Fail("patch renew_data_flag true times 1");
    StartCall();
    RunSeconds(1);
    // The order matters to a watch: the answer comes first and closes the call, and the failure
    // that follows belongs to what the reply said.
    EXPECT_THAT(heard, ElementsAre("answered " + path, "failed " + path));
    ASSERT_TRUE(notices.back());
    EXPECT_EQ(ShownMessage(), Message::DataUpdate);
    EXPECT_EQ(CommonPopupManager::TopPopup(), notices.back().Get());
}

TEST_F(CommonWebRequestTest, ACallMadeAheadServesTheNextCallOfItsKindOnceAndIsReadAsItsOwn) {
    // Counts the calls that reached the service, whether made ahead or by the caller, so a reply
    // taken over from a call made ahead adds nothing.
    const auto count = [&] { return service.Calls(kPath).size(); };
    CallAhead(kPath, {{"page", 1}});
    // Takes over the call made ahead, so the count stays at 1. The same call again finds nothing
    // waiting and makes the second.
    ASSERT_TRUE(Await(Api(kPath, {{"page", 1}})));
    EXPECT_EQ(count(), 1u);
    ASSERT_TRUE(Await(Api(kPath, {{"page", 1}})));
    EXPECT_EQ(count(), 2u) << "taken once";

    CallAhead(kPath, {{"page", 1}});
    // Page 2 does not match the page 1 that was called ahead, so both go out: the third and fourth
    // calls. The wait gives the untaken one time to finish.
    ASSERT_TRUE(Await(Api(kPath, {{"page", 2}})));
    RunSeconds(10);
    EXPECT_EQ(count(), 4u) << "another call's reply is not taken";

    // A failure ahead is the call's first, and the reader is asked as after any other.
    const size_t before = count();
    Fail("http 500 times 1");
    CallAhead(kPath);
    StartCall();
    EXPECT_EQ(ShownMessage(), Format(Message::ApiErrorApiErrorCode, 500));
    // The failure happened before anyone asked, yet it counts as this caller's first attempt.
    EXPECT_EQ(failedAttempts, 1);
    Press("Retry");
    RunSeconds(1);
    EXPECT_EQ(succeeded, true);
    // One call made ahead and one retry. Had the caller started afresh instead of taking over the
    // failure, there would be three.
    EXPECT_EQ(count(), before + 2);
    EXPECT_EQ(service.Calls(kPath).back()["params"]["retry_count"].ToInt(), 1) << "the retry of the call made ahead";

    // One that nobody took, such as a scene's that was left on an error, gives way to a newer one of its kind.
    Fail("http 500 times 1");
    CallAhead(kPath);
    // Lets the first call fail before the second one is made, so that a finished failure is what
    // has to give way.
    RunSeconds(1);
    CallAhead(kPath);
    // Still true from the retry above. Left so, the wait below would end at once and prove
    // nothing.
    succeeded.reset();
    failedAttempts = 0;
    StartCall();
    ASSERT_TRUE(RunUntil([&] { return succeeded.has_value(); }, 5));
    EXPECT_EQ(succeeded, true);
    EXPECT_EQ(failedAttempts, 0) << "the older failure is not shown";
    // Two more than after the retry: the failed call ahead and the newer one, which the caller
    // took over without a call of its own.
    EXPECT_EQ(count(), before + 4);

    // A reply that makes the data stale leads to the start, as one of its own would.
    Fail("patch renew_data_flag true times 1");
    CallAhead(kPath);
    succeeded.reset();
    StartCall();
    EXPECT_EQ(ShownMessage(), Message::DataUpdate);
    Press("Yes");
    EXPECT_TRUE(Reaches(SceneName::TopScene));
    RunSeconds(2);
    EXPECT_EQ(succeeded, std::nullopt);
}

TEST_F(CommonWebRequestTest, AQuietCallWithAnUnreadableUserBlockStillAnswers) {
    service.Command("set coins 321");
    // An object stands where a number is expected. Reading the user block stops at that key, but
    // the call must still answer, and the coins read before it stay stored.
    Fail(R"(patch common_user_data.charge_point {"key":1} times 1)");
    std::optional<Json> answer;
    AsynchronousAPI(kPath, {}, {}, [&](const std::optional<Json>& data) { answer = data; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }, 10));
    EXPECT_TRUE((*answer)["common_user_data"].IsObject());
    // The bad key is reported as a failure in the log of the run, not to the reader; the buttons
    // below show that no popup came.
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("expected a number")));
    EXPECT_EQ(UserDao::freePoint, 321) << "what came before the bad key is kept";
    EXPECT_THAT(Buttons(), ElementsAre("Page"));
}

TEST_F(CommonWebRequestTest, StartingAgainAfterATransferForgetsTheAccountAndItsBackup) {
    const Files::Path backup = Paths::Persistent() / "Data/rsp";
    // What the file holds does not matter. It only has to exist, so that finding it gone at the
    // end shows that starting again removed it.
    Files::Write(backup, "old");
    Fail("error 1003");
    StartCall();
    Press("Start again");
    EXPECT_TRUE(Reaches(SceneName::TopScene));
    EXPECT_FALSE(Tarnix::TXUserRegisterUtility::IsRegistered());
    EXPECT_FALSE(Files::Exists(backup));
}

TEST_F(CommonWebRequestTest, ADeletedAccountLeadsToTheRestoreSceneAndAnOldAppToTheStore) {
    // For one call only, so that the second half of the test can arrange another error on the same
    // path.
    Fail("error 1004 times 1");
    StartCall();
    EXPECT_TRUE(Reaches(SceneName::UserRestoreScene));
    EXPECT_EQ(SessionData::Get(SessionDataKey::RESTORE_TYPE), 1);

    Fail("error 8000");
    StartCall();
    Press("OK");
    EXPECT_THAT(HostRecord::SubjectsOf("Desktop::OpenUrl"), ElementsAre(HasSubstr("/store/apps/details?id=")));
    EXPECT_THAT(Buttons(), ElementsAre("OK"));

    // With no browser, the word of it stands above the notice that comes back, which nothing can close.
    Desktop::SetOpenerWorks(false);
    Press("OK");
    Desktop::SetOpenerWorks(true);
    EXPECT_EQ(ShownMessage(), Message::OpenerNoBrowser);
}

TEST_F(CommonWebRequestTest, AnAbandonedCallTakesItsIndicatorAway) {
    const TaskHandle call = Scene::StartTask(Call());
    // Stopped before a frame has run, the call never reaches its reply or its own end, so the
    // indicator has to go with the task itself.
    call.Stop();
    EXPECT_THAT(Buttons(), ElementsAre("Page"));
}

// The outcome is told to the callback too, once: false when given up or failed without asking, true once saved.
TEST_F(CommonWebRequestTest, AFailedDownloadIsReportedAndRetriedOrGivenUp) {
    const Files::Path file = dataDir.path / "voice.mp3";
    std::vector<bool> told;
    const auto tell = [&](bool isSaved) { told.push_back(isSaved); };
    // Nothing is hosted under this address yet, so the download fails. The last argument turns the
    // asking off, and the failure is told at once.
    EXPECT_FALSE(Await(Download(UrlOf("voice.mp3"), file, tell, false)));
    EXPECT_THAT(told, ElementsAre(false));

    const TaskHandle givenUp = Scene::StartTask(Download(UrlOf("voice.mp3"), file, tell));
    Press("Quit");
    RunFrames();
    EXPECT_FALSE(givenUp.IsRunning());
    // Giving up is also reported to the service, which lists the report among its calls.
    EXPECT_THAT(service.Command("calls"), HasSubstr("Material Download Error"));
    EXPECT_THAT(told, ElementsAre(false, false));

    told.clear();
    Scene::StartTask(Download(UrlOf("voice.mp3"), file, tell));
    EXPECT_THAT(Buttons(), ElementsAre("Retry", "Quit"));
    // Nothing is told while the popup waits, since a retry may still save the file.
    EXPECT_TRUE(told.empty());
    // Hosted only now, between the failure and the retry, so that the same download fails first
    // and then succeeds.
    Host("voice.mp3", "sound");
    Press("Retry");
    RunSeconds(1);
    EXPECT_EQ(Files::TryRead(file), "sound");
    EXPECT_THAT(told, ElementsAre(true));
}

TEST_F(CommonWebRequestTest, APictureFetchedAheadIsFetchedOnceEvenWhenAskedForOnItsWay) {
    // Names the query parameter that marks a picture for the cache. With it set to "type", an
    // address ending in "?type=3" is kept on disk and one without it is not.
    MasterDao::mCacheTypeParamName = "type";
    const std::string url = Host("a/ahead.png", ::Texture::Create(3, 2)->EncodePng()) + "?type=3";
    TakePaths();
    // Three addresses, but one fetch: the second is the same as the first, and the third has no
    // type. The ask on the next line joins the fetch that is already on its way.
    Prefetch({url, url, UrlOf("a/uncached.png")});
    EXPECT_TRUE(Await(CommonWebRequest::Texture(url)));
    EXPECT_EQ(TakePaths().size(), 1u) << "an address without a cache is not fetched ahead";
    ASSERT_TRUE(GetSaveFilePath(url));
    EXPECT_TRUE(Files::Exists(*GetSaveFilePath(url)));
}

TEST_F(CommonWebRequestTest, APictureAskedForTwiceAtOnceIsFetchedOnce) {
    MasterDao::mCacheTypeParamName = "type";
    const std::string url = Host("a/twice.png", ::Texture::Create(3, 2)->EncodePng()) + "?type=3";
    TakePaths();
    Stepper first(CommonWebRequest::Texture(url, {2, 2}));
    Stepper second(CommonWebRequest::Texture(url, {2, 2}));
    ASSERT_TRUE(RunUntil([&] {
        // Both loads are stepped in every round. The first result is stored because `&&` would
        // otherwise skip the second load until the first had finished, and the two would no longer
        // be under way at once.
        const bool isFirstOn = first.Step();
        return !second.Step() && !isFirstOn;
    }));
    ASSERT_TRUE(first.Result().value());
    // The same texture object, not two equal ones.
    EXPECT_EQ(first.Result().value(), second.Result().value());
    EXPECT_EQ(TakePaths().size(), 1u);
}

TEST_F(CommonWebRequestTest, AnUncachedPictureDecodedAheadServesTheNextAskOfAnySizeOnce) {
    const std::string url = Host("a/once.png", ::Texture::Create(3, 2)->EncodePng());
    TakePaths();
    DecodeAhead(url);
    // Gives the fetch and the decoding time to finish before the picture is asked for.
    RunSeconds(0.5);
    const TexturePtr shown = Await(CommonWebRequest::Texture(url, {2, 2}));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Width(), 3) << "decoded whole, ahead of the ask";
    // This one is the fetch made ahead. Taking the paths also empties the list, so the one counted
    // below belongs to the second ask.
    EXPECT_EQ(TakePaths().size(), 1u);
    EXPECT_TRUE(Await(CommonWebRequest::Texture(url)));
    EXPECT_EQ(TakePaths().size(), 1u) << "an address without a cache is not kept beyond the one ask";
}

TEST_F(CommonWebRequestTest, APictureOfAScreenSeenOnceGoesWithItsWidgetAndOthersStayInMemory) {
    MasterDao::mCacheTypeParamName = "type";
    const std::string once = Host("a/once.png", ::Texture::Create(3, 2)->EncodePng()) + "?type=3";
    const std::string listed = Host("a/listed.png", ::Texture::Create(3, 2)->EncodePng()) + "?type=3";
    // A weak pointer, so that the test does not keep the picture alive. The block below holds the
    // only strong one here, and the pointer expires at its end unless the memory cache holds
    // another.
    std::weak_ptr<::Texture> gone;
    {
        const TexturePtr shown = Await(CommonWebRequest::Texture(once, {}, Keeping::WithItsWidget));
        ASSERT_TRUE(shown);
        gone = shown;
    }
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(Kept(once));
    ASSERT_TRUE(Await(CommonWebRequest::Texture(listed)));
    EXPECT_TRUE(Kept(listed));
    TakePaths();
    EXPECT_TRUE(Await(CommonWebRequest::Texture(once)));
    EXPECT_TRUE(TakePaths().empty()) << "the disk's copy serves it again";
}

TEST_F(CommonWebRequestTest, APictureIsCachedOnlyWhenAskedAndADamagedCopyIsAMiss) {
    MasterDao::mCacheTypeParamName = "type";
    const std::string url = Host("a/b.png", ::Texture::Create(3, 2)->EncodePng());
    // Tells whether loading the picture went to the service. It empties the list of paths first,
    // so earlier fetches do not count.
    const auto fetches = [&](const std::string& query) {
        TakePaths();
        EXPECT_TRUE(Await(CommonWebRequest::Texture(url + query)));
        return !TakePaths().empty();
    };
    EXPECT_TRUE(fetches(""));
    EXPECT_TRUE(fetches(""));
    EXPECT_TRUE(fetches("?type=3"));
    EXPECT_FALSE(fetches("?type=3"));

    // Drops the pictures held in memory; otherwise the damaged file would never be read.
    CommonWebRequest::ForgetPictures();
    Files::Write(FileUtility::GetTodayDirPath() / "a/b.png", "damaged");
    // The damaged copy is fetched anew and replaced, which is why the next ask needs no fetch.
    EXPECT_TRUE(fetches("?type=3"));
    EXPECT_FALSE(fetches("?type=3"));
    // Copies lie in a folder of the day, so a day later the same address is a miss again.
    Clock::Skip(24 * 3600);
    EXPECT_TRUE(fetches("?type=3"));

    // Being a number is not enough: 3 has a place on disk and 11 has none.
    EXPECT_EQ(GetSaveFilePath(url + "?type=11"), std::nullopt);
    EXPECT_EQ(GetSaveFilePath(url + "?type=abc"), std::nullopt);
    // A type that is no number stops the load: nothing is fetched and no picture comes.
    TakePaths();
    EXPECT_FALSE(Await(CommonWebRequest::Texture(url + "?type=abc")));
    EXPECT_TRUE(TakePaths().empty());
    // A picture handed to a callback comes once, clamped at its edges; one that cannot be had never comes.
    std::vector<TexturePtr> handed;
    const auto hand = [&](const TexturePtr& texture) { handed.push_back(texture); };
    EXPECT_TRUE(Await(CommonWebRequest::Texture(url + "?type=3", hand)));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0]->wrap, ::Texture::Wrap::Clamp);
    EXPECT_EQ(handed[0]->Size(), Vec2(3, 2));
    // One in the cache is decoded from its file at its own size, whatever size was asked, and only for a callback.
    TakePaths();
    EXPECT_TRUE(Await(CommonWebRequest::Texture(url + "?type=3", hand, 64, 32)));
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1]->Size(), Vec2(3, 2));
    EXPECT_EQ(handed[1]->wrap, ::Texture::Wrap::Clamp);
    EXPECT_FALSE(Await(CommonWebRequest::Texture(url + "?type=3", nullptr, 64, 32)));
    EXPECT_TRUE(TakePaths().empty());
    handed.clear();
    // A marker, so that the list holds one entry. If either failed load called back, even with a
    // null picture, the size would become 2.
    handed.push_back(nullptr);
    EXPECT_FALSE(Await(CommonWebRequest::Texture(url + "?type=abc", hand)));
    EXPECT_FALSE(Await(CommonWebRequest::Texture(UrlOf("missing.png"), hand)));
    EXPECT_EQ(handed.size(), 1u);
    // An address that climbs out of its folder with ".." gets no file, so a download cannot land
    // on the app's own data.
    EXPECT_EQ(GetSaveFilePath(UrlOf("a/../../Data/rsp?type=1")), std::nullopt);
}

// The indicator takes every tap while it shows, also at the ends of a tall screen, past a square of 1000 units.
TEST_F(CommonWebRequestTest, TheLoadingIndicatorTakesTapsToTheEndsOfATallScreen) {
    // Replaces the scene's layout with a single button near the bottom edge. Places are measured
    // from the middle, so at a height of 1066 the screen ends at -533; the button at -515 is on
    // it, yet beyond the -500 where a square of 1000 units would stop.
    Files::Write(dataDir.path / "assets/Scenes/TitleScene.xml",
                 R"(<Screen><PrimaryButton name="Edge" text="Edge" at="0,-515" bound="code"/></Screen>)");
    Screen::Resize(480, 1066);
    Layout::LoadScene("TitleScene");
    RunFrames(2);
    const TapArea& edge = Scene::Find("Edge").Get<TapArea>();
    // Shows that the button can be tapped without the indicator, so that the last check can only
    // fail it because of the indicator.
    ASSERT_TRUE(Input::ReachablePoint(edge));
    GetLoadingPanel().Visible();
    RunFrames(1);
    EXPECT_FALSE(Input::ReachablePoint(edge));
}

// The character's picture is "loading_0" and its number, so the tenth of a set is loading_010; the number is kept for
// the next scene's indicator. The depth asked for counts only once the scene has had a popup.
TEST_F(CommonWebRequestTest, TheIndicatorsCharacterIsNamedByItsKeptNumberAndItLiesOverPopupsOnlyOnceThereAreAny) {
    // Both pictures have to exist before the scenes load. Number 10 gives "loading_010" and number
    // 5 gives "loading_05", so the zero is a fixed part of the name and not padding.
    for (const char* name : {"loading_010", "loading_05"})
        Files::Write(dataDir.path / "assets/Common/tibi_chara/set2" / (std::string(name) + ".png"),
                     ::Texture::Create(3, 2)->EncodePng());
    MasterDao::loadingIconName = "set2";
    for (const auto& [number, picture] : {std::pair{10, "loading_010"}, {5, "loading_05"}}) {
        MasterDao::tibiIconNum = number;
        Layout::LoadScene("TitleScene");
        RunFrames(2);
        const TexturePtr& shown = GetLoadingPanel().Find<Picture>("Icon_tibi").texture;
        ASSERT_TRUE(shown) << picture;
        EXPECT_EQ(shown->name, std::string("Common/tibi_chara/set2/") + picture);
        EXPECT_EQ(MasterDao::tibiIconNum, number);
    }
    LoadingPanel& panel = GetLoadingPanel();
    // The scene has had no popup yet, so the 700 is passed over and the panel keeps depth 501 on
    // the UI layer.
    panel.Visible(700);
    EXPECT_EQ(std::pair(panel.Get<Panel>().depth, panel.GetNode().GetLayer().Name()),
              std::pair(501, std::string("UI")));
    // A node of this name is enough for the panel to take the scene as one that has had popups.
    Node::Create("PopupCamera");
    panel.Visible(700);
    // The layer is read from the child "Icon" this time: the change has to reach the nodes below
    // the panel and not only the panel's own.
    EXPECT_EQ(std::pair(panel.Get<Panel>().depth, panel.Find("Icon").GetLayer().Name()),
              std::pair(700, std::string("Popup")));
}
