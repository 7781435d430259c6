/*
 * Sends API requests to a local service, or to a bare TCP listener where the raw bytes matter, and
 * checks what goes out and how each answer is read. Most tests use the whole request, which adds
 * common fields, enciphers the body and sorts failures into statuses. Others drive a single
 * attempt through its controller. A request that fails stays open until its caller retries or
 * closes it. The fixture registers a reader first, so calls run under that reader's own key unless
 * a test changes it.
 */
#include "framework/api/TXHttpWebRequest.h"

#include "framework/api/TXHttpWebRequestSubThreadCtrl.h"

#include <future>

#include "framework/Crypt.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Crypto.h"
#include "platform/data/Format.h"
#include "platform/data/Url.h"
#include "platform/io/Settings.h"
#include "platform/io/Tcp.h"
#include "tests/support/LocalService.h"

namespace {

using namespace Tarnix;

constexpr char kPath[] = "/device_registration_api.php";

struct TXHttpWebRequestTest : LocalServiceTest {
    TXHttpWebRequestTest() { RegisterReader(); }

    static ApiResponseInfo Call(Json post = {}) {
        TXHttpWebRequest request(kPath, post);
        return Await(request.ConnectOnceAsync());
    }

    /// What reaches the server of one attempt: its request line and its form body.
    static std::pair<std::string, Url::Fields> Capture(ApiRequestInfo info) {
        // Port 0 lets the system pick a free port. The listener exists before the client starts,
        // so the connection cannot arrive too early.
        TcpListener listener(0);
        const std::string origin = Format("http://127.0.0.1:{0}", listener.Port());
        Settings::Set("API_DOMAIN", origin);
        // A plain request carries its full address, while the others get their origin from
        // API_DOMAIN, which was set just above.
        if (info.isPlain) info.url = origin + info.url;
        std::string request;
        // The exchange needs a second thread, as this one is busy in Await while the server side
        // blocks on its socket.
        const auto server = std::async(std::launch::async, [&] {
            TcpSocket peer = listener.Accept(120).value();
            const auto isWhole = [&] {
                const size_t head = request.find("\r\n\r\n");
                // TCP may deliver the request in pieces, so it is whole only when the body is in
                // too. With the blank line at 120 and a Content-Length of 30, that takes 120 + 4 +
                // 30 = 154 bytes. The first test guards the second: the length is not parsed
                // before the headers are complete. The 16 skips "Content-Length: " itself.
                return head != std::string::npos &&
                       request.size() >= head + 4 + std::stoul(request.substr(request.find("Content-Length: ") + 16));
            };
            while (!isWhole()) request += peer.Receive();
            peer.Send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}");
        });
        TXHttpWebRequestSubThreadCtrl ctrl;
        Await(ctrl.StartThread(info, {}, {}));
        // The other thread writes to the request string, so it must have finished before the
        // string is read below.
        server.wait();
        return {request.substr(0, request.find("\r\n")), Url::ParseQuery(request.substr(request.find("\r\n\r\n") + 4))};
    }

    /// For bodies that the local service would never send.
    static ApiResponseInfo CallAnsweredWith(const std::string& body) {
        TcpListener listener(0);
        Settings::Set("API_DOMAIN", Format("http://127.0.0.1:{0}", listener.Port()));
        const auto server = std::async(std::launch::async, [&] {
            TcpSocket peer = listener.Accept(120).value();
            peer.Send(
                Format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {0}\r\n\r\n{1}", body.size(), body));
            // The answer is sent before the request is read. Closing a socket with unread bytes
            // can reset the connection and lose the answer, so the request is drained first.
            peer.ReceiveAll(1 << 16);
        });
        // The result is made before the locals go. The future's destructor then waits for the
        // server thread, and the listener, declared earlier, outlives both.
        return Call();
    }
};

TEST_F(TXHttpWebRequestTest, CommonFieldsFollowTheCallersAndNameTheDeviceOnlyAfterTheTerms) {
    EXPECT_TRUE(Call({{"platform_id", 25}, {"name", "ひな & +"}}).result);
    TXPermanentData::SetData("POLICY_VERSION", "1");
    EXPECT_TRUE(Call().result);

    const auto calls = service.Calls(kPath);
    // An assertion that stops the test, since the checks below index both calls.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0]["key"].ToString(), "reader");
    const Json expected{{"name", "ひな & +"}, {"platform_id", "25"},    {"pfid", "25"}, {"retry_count", 0},
                        {"plain_flag", true}, {"integrate_flag", true}, {"qid", ""},    {"old_qid", ""}};
    // Comparing the dumped text checks the type along with the value: platform_id was passed as
    // the number 25 but must arrive as the string "25", while retry_count stays a number.
    for (const auto& [key, value] : expected.Members()) EXPECT_EQ(calls[0]["params"][key].Dump(), value.Dump()) << key;
    EXPECT_NE(calls[1]["params"]["qid"].ToString(), "");
    EXPECT_NE(calls[1]["params"]["old_qid"].ToString(), "");
}

TEST_F(TXHttpWebRequestTest, EachFailureHasItsStatusAndCode) {
    // The status alone does not tell success: a garbage answer has status None and code 0, yet its
    // result is false. Code 9900 is ambiguous too, as it marks a timeout after HTTP 408 but an
    // ApiError when the server sends it as its own error.
    const struct {
        std::string fault;
        ErrorStatus status;
        int code;
    } cases[] = {
        {"http 408", ErrorStatus::Timeout, 9900},
        {"http 503", ErrorStatus::ApiError, 503},
        {"cut", ErrorStatus::ApiError, -1},
        {"garbage", ErrorStatus::None, 0},
        {"error 1003", ErrorStatus::Transferred, 1003},
        {"error 1004", ErrorStatus::AccountDeleted, 1004},
        {"error 7000", ErrorStatus::Maintenance, 7000},
        {"error 7001", ErrorStatus::MaintenanceParts, 7001},
        {"error 8000", ErrorStatus::ForceUpdate, 8000},
        {"error 9900", ErrorStatus::ApiError, 9900},
    };
    for (const auto& [fault, status, code] : cases) {
        SCOPED_TRACE(fault);
        // Each fault lasts for one call, so it cannot leak into the next row.
        service.Command(std::string("fail ") + kPath + " " + fault + " times 1");
        const ApiResponseInfo response = Call();
        EXPECT_FALSE(response.result);
        EXPECT_EQ(response.errorInfo.errorStatus, status);
        EXPECT_EQ(response.errorInfo.code, code);
    }
    // Nine characters are no valid key length. Enciphering fails before anything is sent, and the
    // caller gets that as a status instead of a thrown exception.
    TXPermanentDataCore::SetData(TXPermanentData::KEY::AES_KEY, "too short");
    EXPECT_EQ(Call().errorInfo.errorStatus, ErrorStatus::Exception);
}

// The body goes as "param", a fresh IV of 16 characters before the Base64 of the enciphered JSON in whole blocks, and
// the reader's id beside it; before a key of the reader's own is stored, the default key serves. A plain request goes
// to its own address with its fields as they stand.
TEST_F(TXHttpWebRequestTest, TheBodyIsEncipheredAfreshEachTimeAndAPlainOneGoesAsItStands) {
    ApiRequestInfo info{.url = "/api/user_api.php", .uid = "u777", .postDataMap = {{"a", 1}}};
    const auto [line, fields] = Capture(info);
    // The same request is sent twice, so a difference between the two bodies can come only from
    // the fresh IV.
    const auto [againLine, again] = Capture(info);
    ASSERT_EQ(fields.Keys(), (std::vector<std::string>{"param", "zimvo_uid"}));
    EXPECT_EQ(fields.at("zimvo_uid"), "u777");
    EXPECT_NE(fields.at("param"), again.at("param"));
    for (const std::string& param : {fields.at("param"), again.at("param")}) {
        const std::string iv = param.substr(0, 16), cipher = param.substr(16);
        EXPECT_EQ(Crypto::FromBase64(cipher).size() % 16, 0u);
        // No key is passed, so the default one is used here as well. The JSON has 7 bytes and
        // fills one block of 16, and deciphering gives it back without the fill.
        EXPECT_EQ(Crypt::DecryptBase64AES(cipher, iv), R"({"a":1})");
    }

    const auto [plainLine, plain] =
        Capture({.url = "/p", .postDataMap = {{"a", 1}}, .getDataMap = {{"lang", "en"}}, .isPlain = true});
    // The get fields go into the query and the post fields into the body, where the number 1
    // becomes the text "1". No reader's id is added.
    EXPECT_EQ(plainLine, "POST /p?lang=en HTTP/1.1");
    EXPECT_EQ(plain.Keys(), std::vector<std::string>{"a"});
    EXPECT_EQ(plain.at("a"), "1");
}

TEST(QhttpErrorCheckTest, AnExchangeThatDidNotEndWith200CarriesNoBodyAndSaysWhy) {
    using ConnectStatus = TXHttpWebRequestSubThreadCtrl::ConnectStatus;
    // HTTP states and the transport's own codes share one number range. 503 keeps its number,
    // while the codes from 1000 to 1003 all become 9999 and are told apart by the exception text.
    // An empty text and no text at all are different results here.
    const struct {
        int state;
        ErrorStatus status;
        int code;
        std::optional<std::string> exception;
        ConnectStatus connectStatus;
    } cases[] = {
        {503, ErrorStatus::ApiError, 503, "", ConnectStatus::WebError},
        {408, ErrorStatus::Timeout, 9900, std::nullopt, ConnectStatus::Timeout},
        {1000, ErrorStatus::Exception, 9999, "SAVE_PATH_ERROR", ConnectStatus::UnknownError},
        {1001, ErrorStatus::Exception, 9999, "SAVE_IO_ERROR", ConnectStatus::UnknownError},
        // Denied access reads as a bad path; the transport's 1003 is no account moved elsewhere.
        {1002, ErrorStatus::Exception, 9999, "SAVE_PATH_ERROR", ConnectStatus::UnknownError},
        {1003, ErrorStatus::Exception, 9999, "SAVE_STORAGE_ERROR", ConnectStatus::UnknownError},
    };
    for (const auto& [state, status, code, exception, connectStatus] : cases) {
        SCOPED_TRACE(state);
        const auto answer = TXHttpWebRequestSubThreadCtrl::QhttpErrorCheck(state);
        EXPECT_EQ(answer.connectStatus, connectStatus);
        EXPECT_EQ(answer.text, "");
        EXPECT_EQ(answer.errorInfo.errorStatus, status);
        EXPECT_EQ(answer.errorInfo.code, code);
        EXPECT_EQ(answer.errorInfo.exception, exception);
    }
}

TEST_F(TXHttpWebRequestTest, OddEnvelopesAreReadAsFarAsTheyGo) {
    // Rows without a message expect an empty one. Without a "data" member the whole envelope is
    // handed over, as in the second row. {broken} comes back as a JSON string with ApiError, while
    // a body spread over lines or holding a byte that is not UTF-8 gives null with status None.
    const struct {
        std::string body;
        bool result;
        ErrorStatus status;
        std::string data, message;
    } cases[] = {
        {R"({"result":"TRUE","data":[1]})", true, ErrorStatus::None, "[1]"},
        {R"({"result":true})", true, ErrorStatus::None, R"({"result":true})"},
        {R"({"result":1,"data":0,"error":7})", false, ErrorStatus::ApiError, "0"},
        {R"({"data":0,"error":{"error_status":"7000","error_message":"Soon"}})", false, ErrorStatus::Maintenance, "0",
         "Soon"},
        {"{broken}", false, ErrorStatus::ApiError, R"("{broken}")"},
        {"{\n\"result\":true\n}", false, ErrorStatus::None, "null"},
        {"{\"result\":true,\"data\":\"\xff\"}", false, ErrorStatus::None, "null"},
    };
    for (const auto& [body, result, status, data, message] : cases) {
        SCOPED_TRACE(body);
        const ApiResponseInfo response = CallAnsweredWith(body);
        EXPECT_EQ(response.result, result);
        EXPECT_EQ(response.errorInfo.errorStatus, status);
        EXPECT_EQ(response.data.Dump(), data);
        EXPECT_EQ(response.errorInfo.message, message);
    }
}

TEST_F(TXHttpWebRequestTest, AFailureWaitsForTheCallersWordWhichMayOutliveTheRequest) {
    service.Command(std::string("fail ") + kPath + " http 500");
    // Declared outside the block, because the errors and the handlers they carry are used after
    // the request is gone.
    std::vector<ApiErrorInfo> errors;
    {
        TXHttpWebRequest request(kPath);
        const TaskHandle task = StartResidentTask(
            request.ConnectStartAsync([&](const ApiResponseInfo& attempt) { errors.push_back(attempt.errorInfo); }));
        // Twenty seconds with a single error show that nothing is retried without the caller's
        // word.
        RunSeconds(20);
        ASSERT_EQ(errors.size(), 1u);
        errors[0].OnRetry();
        RunSeconds(1);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_TRUE(task.IsRunning());
        // Closing ends the waiting task within a few frames and sends nothing more.
        errors[1].OnClose();
        RunFrames();
        EXPECT_FALSE(task.IsRunning());
    }
    // The request has been destroyed by now. A late retry must neither reach into it nor send a
    // third call, which the count of two below confirms.
    errors[1].OnRetry();
    RunSeconds(1);

    EXPECT_EQ(errors[1].retryCount, 1);
    const auto calls = service.Calls(kPath);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1]["params"]["retry_count"].ToInt(), 1);
}

// An attempt runs once: a controller that is running or has ended is refused, and nothing goes to the server.
TEST_F(TXHttpWebRequestTest, AnAttemptStartsOnceAndIsThenRefused) {
    using ConnectStatus = TXHttpWebRequestSubThreadCtrl::ConnectStatus;
    ApiRequestInfo info{.url = Host("ok.txt", "OK"), .isPlain = true};
    Settings::Set("DEVELOPMENT_BUILD", true);
    const std::string refusal = "【TARNIX】TXHttpWebRequest has already connected...\n";

    TXHttpWebRequestSubThreadCtrl ctrl;
    EXPECT_EQ(ctrl.connectStatus, ConnectStatus::None);
    int retries = 0;
    const auto answer = Await(ctrl.StartThread(info, [&] { ++retries; }, {}));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->text, "OK");
    EXPECT_EQ(ctrl.connectStatus, ConnectStatus::Complete);
    EXPECT_EQ(ctrl.errorInfo.errorStatus, ErrorStatus::None);
    // Even a successful answer carries the retry handler that was given to StartThread.
    answer->errorInfo.OnRetry();
    EXPECT_EQ(retries, 1);

    TcpListener listener(0);
    // The address now points at a listener that answers nobody, so a request sent in spite of the
    // refusal would show up as a waiting connection.
    info.url = Format("http://127.0.0.1:{0}/x", listener.Port());
    TXHttpWebRequestSubThreadCtrl running;
    // Set by hand to put the controller in its running state without a real exchange. The refusal
    // must leave this state as it was.
    running.connectStatus = ConnectStatus::Progress;
    for (auto* refused : {&ctrl, &running}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Await(refused->StartThread(info, {}, {})).has_value());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), refusal);
    }
    EXPECT_FALSE(listener.AcceptWithin(0.2).has_value());
    EXPECT_EQ(running.connectStatus, ConnectStatus::Progress);
}

TEST_F(TXHttpWebRequestTest, OnlyADevelopmentBuildLogsAndNeverASecret) {
    auto log = [] {
        testing::internal::CaptureStderr();
        Call({{"password", "hunter2"}});
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(log(), "");
    Settings::Set("DEVELOPMENT_BUILD", true);
    // The address with its query, which names the reader by the id shown as the support id, and no more.
    const std::string query = "?uid=" + TXPermanentData::GetData(TXPermanentData::KEY::UID) + "&pfid=25";
    // Comparing the whole output, not searching in it, proves that this one line is all there is,
    // so neither the password's field name nor its value can be in it.
    EXPECT_EQ(log(), "【TARNIX】URL : " + service.Origin() + kPath + query + "\n");
}

}  // namespace
