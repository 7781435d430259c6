#include "app/core/net/CommonWebRequest.h"

#include <algorithm>

#include "app/core/Message.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "framework/api/TXHttpWebRequest.h"
#include "platform/core/Clock.h"
#include "platform/data/Text.h"

namespace CommonWebRequest {

using Tarnix::ApiResponseInfo;
using Tarnix::TXHttpWebRequest;

namespace {

/// Tells the server how fresh the app's data is.
int mLastRenewDataTime = 0;

FailureWatch& Watch() {
    static FailureWatch watch;
    return watch;
}

std::vector<std::function<void(const Json&)>>& CommonReaders() {
    static std::vector<std::function<void(const Json&)>> readers;
    return readers;
}

std::optional<int> ReadStamp(const Json& stamp) {
    if (stamp.IsString()) return Text::TryParseInt(Text::Trim(stamp.AsString()));
    if (!stamp.IsInt() || stamp.AsInt() != static_cast<int>(stamp.AsInt())) return std::nullopt;
    return static_cast<int>(stamp.AsInt());
}

/// Gives the message with which the app must start over, if the reply leaves its data unfit to go on with.
std::optional<std::string> Merge(const std::string& apiPath, const Json& data) {
    bool masterErrorFlag = MasterDao::CheckCommonMasterData(data);
    bool renewDataFlag = false;
    if (apiPath == KestleConfig::API_GET_MASTER_CHECK) {
        // The top call is what brings the master data: a reply without it would leave every list empty.
        masterErrorFlag = masterErrorFlag || !data["common_master_data"].IsObject();
    } else {
        MasterDao::CheckConfigData(data);
        UserDao::CheckCommonUserData(data);
        for (const auto& reader : CommonReaders()) reader(data);
        // The flag counts only as a boolean, and the stamp as a whole number or a text of one: any other form is
        // no word of the server's and leaves the app as it was.
        if (const Json& flag = data["renew_data_flag"]; flag.IsBool()) renewDataFlag = flag.AsBool();
        if (const auto stamp = ReadStamp(data["last_base_time_u"])) mLastRenewDataTime = *stamp;
    }
    MasterDao::tibiIconNum = 0;

    if (masterErrorFlag) return Message::DataFileError;
    if (renewDataFlag) return Message::DataUpdate;
    return std::nullopt;
}

/// A call made ahead, and its reply once it has come.
struct EarlyCall {
    std::string key;
    double startTime = 0;
    std::shared_ptr<std::optional<ApiResponseInfo>> reply;
};

constexpr double kEarlyCallSeconds = 5;
std::vector<EarlyCall> mEarlyCalls;

/// The freshness of the data is left out: a reply in between may have changed it.
std::string EarlyCallKey(const std::string& apiPath, Json postDataMap) {
    postDataMap.Remove("last_renew_data_time");
    return apiPath + " " + postDataMap.Dump();
}

void ForgetLateEarlyCalls() {
    std::erase_if(mEarlyCalls,
                  [](const EarlyCall& call) { return Clock::RealTime() - call.startTime > kEarlyCallSeconds; });
}

Task CallEarly(std::string apiPath, Json postDataMap, std::shared_ptr<std::optional<ApiResponseInfo>> reply,
               std::function<void(const Json&)> onReply) {
    TXHttpWebRequest request(apiPath, postDataMap);
    *reply = co_await request.ConnectOnceAsync();
    if (onReply && (*reply)->result) onReply((*reply)->data);
}

/// The reply to come of the call made ahead with this path and data, which only this call takes; null if there is none.
std::shared_ptr<std::optional<ApiResponseInfo>> TakeEarlyCall(const std::string& apiPath, const Json& postDataMap) {
    ForgetLateEarlyCalls();
    const auto call = std::ranges::find(mEarlyCalls, EarlyCallKey(apiPath, postDataMap), &EarlyCall::key);
    if (call == mEarlyCalls.end()) return nullptr;
    auto reply = call->reply;
    mEarlyCalls.erase(call);
    return reply;
}

/// Runs `errorCallback`, shows the popup that fits the failed attempt, and passes on whether the reader retries.
void AskAfterFailure(const std::string& apiPath, bool loading, const ApiResponseInfo& attempt, int retryCount,
                     const Action& errorCallback, const std::shared_ptr<LoadingScope>& indicator,
                     std::function<void(bool)> decided) {
    if (errorCallback) errorCallback();
    indicator->Hide();
    const auto decide = [apiPath, decided = std::move(decided), weak = std::weak_ptr(indicator)](bool isRetry) {
        if (const auto scope = weak.lock(); scope && isRetry) scope->Show();
        if (isRetry && Watch().retrying) Watch().retrying(apiPath);
        decided(isRetry);
    };
    Node* const popupBefore = CommonPopupManager::TopPopup();
    Node* const notice = CheckErrorInfoAction(attempt.errorInfo, decide, retryCount);
    if (Watch().failed) Watch().failed({apiPath, notice, popupBefore, loading});
}

/// Tells the reader that the app must start over, and ends once the notice is gone.
Task TellRestart(std::string apiPath, std::string message) {
    const auto isClosed = std::make_shared<bool>(false);
    Node* const popupBefore = CommonPopupManager::TopPopup();
    const Ref<Node> notice =
        CommonPopupManager::ShowSmallPopupMessage(message, [isClosed] { *isClosed = true; }).GetNode();
    if (Watch().failed) Watch().failed({apiPath, notice.Get(), popupBefore});
    co_await WaitUntil([&] { return *isClosed || !notice; });
}

/// Makes attempts until one succeeds or the reader gives up. A call made ahead is the first attempt.
TaskOf<ApiResponseInfo> Connect(std::string apiPath, Json postDataMap, bool loading, Action errorCallback,
                                std::shared_ptr<std::optional<ApiResponseInfo>> early) {
    // An error popup may outlive this task, and must then leave the indicator alone.
    const auto indicator = std::make_shared<LoadingScope>(loading);
    int attemptsAhead = 0;
    if (early) {
        co_await WaitUntil([early] { return early->has_value(); });
        if ((*early)->result) co_return std::move(**early);
        const auto isRetry = std::make_shared<std::optional<bool>>();
        AskAfterFailure(apiPath, loading, **early, 0, errorCallback, indicator,
                        [isRetry](bool retry) { *isRetry = retry; });
        co_await WaitUntil([isRetry] { return isRetry->has_value(); });
        if (!**isRetry) co_return std::move(**early);
        attemptsAhead = 1;
    }
    TXHttpWebRequest request(apiPath, postDataMap);
    request.retriesBefore = attemptsAhead;
    co_return co_await request.ConnectStartAsync([&](const ApiResponseInfo& attempt) {
        if (attempt.result) return;
        AskAfterFailure(apiPath, loading, attempt, attempt.errorInfo.retryCount, errorCallback, indicator,
                        [error = attempt.errorInfo](bool isRetry) { isRetry ? error.OnRetry() : error.OnClose(); });
    });
}

Task CallQuietly(std::string apiPath, Json postDataMap, Json getDataMap, ReplyCallback callback) {
    TXHttpWebRequest request(apiPath, postDataMap, getDataMap);
    const ApiResponseInfo reply = co_await request.ConnectOnceAsync();
    if (reply.result) {
        // This road shows nothing, so an unreadable block is only reported; the next reply puts the stores right.
        Guarded("the merge of a reply", [&] {
            MasterDao::CheckCommonMasterData(reply.data);
            MasterDao::CheckConfigData(reply.data);
            UserDao::CheckCommonUserData(reply.data);
        });
    }
    if (callback) callback(reply.result ? std::make_optional<Json>(reply.data) : std::nullopt);
}

TaskOf<std::optional<Json>> CallApi(std::string apiPath, Json postDataMap, bool loading, Action errorCallback,
                                    bool* restarts = nullptr) {
    const ApiResponseInfo reply =
        co_await Connect(apiPath, postDataMap, loading, errorCallback, TakeEarlyCall(apiPath, postDataMap));
    if (!reply.result) co_return std::nullopt;
    if (Watch().answered) Watch().answered(apiPath);

    // A block that cannot be read leaves its store half updated, so that is a reason to start over too.
    std::optional<std::string> restartMessage = Message::DataError;
    Guarded("the merge of a reply", [&] { restartMessage = Merge(apiPath, reply.data); });
    if (!restartMessage) co_return reply.data;

    if (restarts) *restarts = true;
    co_await TellRestart(apiPath, *restartMessage);
    co_await CommonSceneManager::LoadScene(SceneName::TopScene);
    co_await WaitSeconds(1);  // The caller's scene ends meanwhile, and its task with it.
    co_return std::nullopt;
}

Task CallApiTelling(std::string apiPath, Json postDataMap, DataCallback callback, bool loading, Action errorCallback) {
    bool restarts = false;
    const std::optional<Json> data =
        co_await CallApi(std::move(apiPath), std::move(postDataMap), loading, std::move(errorCallback), &restarts);
    if (!restarts && callback) callback(data ? data->Dump() : std::string());
}

}  // namespace

TaskOf<std::optional<Json>> Api(std::string apiPath, Json& postDataMap, bool loading, Action errorCallback) {
    // The stamp goes into the caller's own map, which then holds what was sent.
    postDataMap.Set("last_renew_data_time", mLastRenewDataTime);
    return CallApi(std::move(apiPath), postDataMap, loading, std::move(errorCallback));
}

TaskOf<std::optional<Json>> Api(std::string apiPath, Json&& postDataMap, bool loading, Action errorCallback) {
    return Api(std::move(apiPath), postDataMap, loading, std::move(errorCallback));
}

Task Api(std::string apiPath, Json& postDataMap, DataCallback callback, bool loading, Action errorCallback) {
    postDataMap.Set("last_renew_data_time", mLastRenewDataTime);
    return CallApiTelling(std::move(apiPath), postDataMap, std::move(callback), loading, std::move(errorCallback));
}

Task Api(std::string apiPath, Json&& postDataMap, DataCallback callback, bool loading, Action errorCallback) {
    return Api(std::move(apiPath), postDataMap, std::move(callback), loading, std::move(errorCallback));
}

void CallAhead(std::string apiPath, Json postDataMap, std::function<void(const Json&)> onReply) {
    ForgetLateEarlyCalls();
    postDataMap.Set("last_renew_data_time", mLastRenewDataTime);
    // A newer call of the same path and data replaces one that nobody took, such as that of a scene left on an error,
    // whose reply may no longer hold.
    std::string key = EarlyCallKey(apiPath, postDataMap);
    std::erase_if(mEarlyCalls, [&key](const EarlyCall& call) { return call.key == key; });
    const auto reply = std::make_shared<std::optional<ApiResponseInfo>>();
    mEarlyCalls.push_back({std::move(key), Clock::RealTime(), reply});
    StartResidentTask(CallEarly(std::move(apiPath), std::move(postDataMap), reply, std::move(onReply)));
}

void WatchFailures(FailureWatch watch) {
    Watch() = std::move(watch);
}

void AddCommonReader(std::function<void(const Json& data)> reader) {
    CommonReaders().push_back(std::move(reader));
}

TaskHandle AsynchronousAPI(std::string apiPath, Json postDataMap, Json getDataMap, ReplyCallback callback) {
    return StartResidentTask(
        CallQuietly(std::move(apiPath), std::move(postDataMap), std::move(getDataMap), std::move(callback)));
}

}  // namespace CommonWebRequest
