/*
 * Runs an API call as a loop of attempts that the caller steers. The common fields are filled in
 * once, then each attempt goes through a new controller and its envelope is read into a response.
 * The shared decision tells the loop what to do next: wait while it is pending, go round again on
 * a retry, or hand back the last response on a close. A plain request skips the loop, the common
 * fields and the envelope.
 */
#include "framework/api/TXHttpWebRequest.h"

#include "framework/TXAppConfig.h"
#include "framework/TXConfig.h"
#include "framework/api/TXHttpWebRequestSubThreadCtrl.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scope.h"
#include "platform/data/Text.h"

namespace Tarnix {
namespace {

using namespace TXConfig;
using TXPermanentData::KEY;

// Until the terms are accepted the two QID fields are still sent, but as empty texts. The retry
// count set here is overwritten before each attempt.
void AddCommonPostParam(Json& post) {
    const bool mayIdentify = TXPermanentData::HasAcceptedTerms();
    post.Set(POST_KEY_UID, TXPermanentData::GetData(KEY::UID))
        .Set(POST_KEY_INSTALL_TOKEN, TXPermanentData::GetData(KEY::INSTALL_TOKEN))
        .Set(POST_KEY_APPLI_VERSION, TXPlugin::GetAppliVersion())
        .Set(POST_KEY_PLATFORM_ID, std::to_string(TXPlugin::GetPlatformID()))
        .Set(POST_KEY_RETRY_COUNT, 0)
        .Set(POST_KEY_PLAIN, TXAppConfig::IS_CONNECT_PLAIN)
        .Set(POST_KEY_INTEGRATE, TXAppConfig::IS_INTEGRATE_APPLI)
        .Set(POST_KEY_QID, mayIdentify ? TXPlugin::GetQdaqQID() : "")
        .Set(POST_KEY_OLD_QID, mayIdentify ? TXPlugin::GetOldQID() : "");
}

void AddCommonGetParam(Json& query) {
    query.Set(GET_KEY_UID, TXPermanentData::GetData(KEY::UID)).Set(GET_KEY_PLATFORM_ID, TXPlugin::GetPlatformID());
}

/// Reads the envelope. What is missing or malformed keeps its default.
void ReceptCommonPostParam(const std::string& text, ApiResponseInfo& response) {
    const std::optional<Json> parsed = Json::TryParse(text);
    const Json envelope = parsed.value_or(Json());
    // Without a "data" member the whole answer is the data, as a text when it is no JSON.
    response.data = envelope.Has(POST_KEY_DATA) ? envelope[POST_KEY_DATA] : parsed ? *parsed : Json(text);
    const Json& result = envelope[POST_KEY_RESULT];
    // Compared as text and without regard to case, so "True" counts as success. A missing result
    // counts as failure.
    response.result = result.HasValue() && Text::EqualsIgnoreCase(result.ToString(), "true");
    if (response.result) return;

    const Json& code = envelope[POST_KEY_ERROR][POST_KEY_ERROR_CODE];
    const Json& message = envelope[POST_KEY_ERROR][POST_KEY_ERROR_MESSAGE];
    ApiErrorInfo& error = response.errorInfo;
    // A code that does not read as a number becomes 0, and the status is then derived from that.
    if (code.HasValue()) error.code = Text::TryParseInt(code.ToString()).value_or(0);
    if (message.HasValue()) error.message = message.ToString();
    error.errorStatus = TXHttpWebRequest::ErrorStatusByCode(error.code);
}

}  // namespace

TXHttpWebRequest::TXHttpWebRequest(std::string url, Json postDataMap, Json getDataMap) {
    SetURL(std::move(url));
    SetRequestParam(std::move(postDataMap), std::move(getDataMap));
}

void TXHttpWebRequest::SetURL(std::string url) {
    apiRequestInfo_.url = std::move(url);
}

void TXHttpWebRequest::SetRequestParam(Json postDataMap, Json getDataMap) {
    apiRequestInfo_.postDataMap = std::move(postDataMap);
    apiRequestInfo_.getDataMap = std::move(getDataMap);
}

TaskOf<ApiResponseInfo> TXHttpWebRequest::ConnectStartAsync(AttemptHandler callback) {
    AddCommonPostParam(apiRequestInfo_.postDataMap);
    AddCommonGetParam(apiRequestInfo_.getDataMap);
    // Read once, ahead of the loop, so that every retry goes out with the same id and key.
    apiRequestInfo_.uid = TXPermanentData::GetData(KEY::UID);
    apiRequestInfo_.aesKey = TXPermanentData::GetData(KEY::AES_KEY);

    for (int retryCount = retriesBefore;; ++retryCount) {
        apiRequestInfo_.postDataMap.Set(POST_KEY_RETRY_COUNT, retryCount);
        ApiResponseInfo response = co_await Attempt();
        response.errorInfo.retryCount = retryCount;
        *decision_ = response.result ? Decision::Close : Decision::Pending;
        // The decision is already set when the callback runs, so the callback has the last word:
        // `Reopen` makes a success wait, `Close` ends a failure.
        if (callback) callback(response);
        // Without a callback a failure waits here too, until `OnRetry` or `Close` is called on the
        // request.
        co_await WaitUntil([this] { return IsFinish(); });
        if (!IsRetry()) co_return response;
    }
}

TaskOf<ApiResponseInfo> TXHttpWebRequest::ConnectOnceAsync() {
    // Closing inside the callback replaces the pending state of a failure, so the wait that
    // follows ends at once.
    return ConnectStartAsync([this](const ApiResponseInfo&) { Close(); });
}

TaskOf<ApiResponseInfo> TXHttpWebRequest::PlainConnectStartAsync() {
    // The flag has to hold until the attempt is over: the controller reads it for the address and
    // the fields, and `Attempt` reads it again to interpret the answer.
    BusyScope plain(apiRequestInfo_.isPlain);
    ApiResponseInfo response = co_await Attempt();
    Close();
    co_return response;
}

// Sets the decision back to pending first. Otherwise the retry that started this round would still
// stand.
TaskOf<ApiResponseInfo> TXHttpWebRequest::Attempt() {
    *decision_ = Decision::Pending;
    // A fresh controller for every attempt, so that it is never refused as one that has run.
    TXHttpWebRequestSubThreadCtrl ctrl;
    auto answer = *co_await ctrl.StartThread(
        apiRequestInfo_, [decision = decision_] { *decision = Decision::Retry; },
        [decision = decision_] { *decision = Decision::Close; });

    ApiResponseInfo response{.url = apiRequestInfo_.url, .errorInfo = std::move(answer.errorInfo)};
    if (apiRequestInfo_.isPlain) {
        response.result = ctrl.connectStatus == TXHttpWebRequestSubThreadCtrl::ConnectStatus::Complete;
        if (response.result) response.data = std::move(answer.text);
    } else if (!answer.text.empty()) {
        // Skipped for an empty text, after a transport failure or an answer that is no envelope:
        // the result stays false and the error info stays as the controller gave it.
        ReceptCommonPostParam(answer.text, response);
    }
    co_return response;
}

ErrorStatus TXHttpWebRequest::ErrorStatusByCode(int errorCode) {
    // Any code without a case of its own becomes `ApiError`, so a failure read from an envelope
    // never has the status `None`.
    switch (static_cast<ERROR_CODE>(errorCode)) {
        case ERROR_CODE::Transferred: return ErrorStatus::Transferred;
        case ERROR_CODE::AccountDeleted: return ErrorStatus::AccountDeleted;
        case ERROR_CODE::Maintenance: return ErrorStatus::Maintenance;
        case ERROR_CODE::MaintenanceParts: return ErrorStatus::MaintenanceParts;
        case ERROR_CODE::ForceUpdate: return ErrorStatus::ForceUpdate;
        default: return ErrorStatus::ApiError;
    }
}

}  // namespace Tarnix
