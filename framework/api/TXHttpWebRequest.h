// One call of the API server: adds the common fields, makes the attempts and reads their envelopes. It never retries
// by itself and never throws. Keep it as a local of the task that awaits it.
//
//     TXHttpWebRequest request("/api/top_api.php", {{"title_id", id}});
//     ApiResponseInfo last = co_await request.ConnectStartAsync([](const ApiResponseInfo& attempt) {
//         if (!attempt.result) AskTheReader(attempt.errorInfo.OnRetry, attempt.errorInfo.OnClose);
//     });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/api/ApiInfo.h"
#include "platform/core/Task.h"

namespace Tarnix {

class TXHttpWebRequest {
public:
    using ErrorStatus = Tarnix::ErrorStatus;
    using AttemptHandler = std::function<void(const ApiResponseInfo&)>;

    explicit TXHttpWebRequest(std::string url = {}, Json postDataMap = {}, Json getDataMap = {});
    TXHttpWebRequest(const TXHttpWebRequest&) = delete;

    void SetURL(std::string url);
    /// Each is an object, or null for none.
    void SetRequestParam(Json postDataMap, Json getDataMap = {});

    /// Hands every attempt to `callback`, and gives the last. After a failure it waits for `OnRetry` or `Close`.
    TaskOf<ApiResponseInfo> ConnectStartAsync(AttemptHandler callback);
    /// One attempt, closed whatever its result.
    TaskOf<ApiResponseInfo> ConnectOnceAsync();
    /// One attempt at a whole address outside the API server: no common fields, no cipher, no envelope.
    TaskOf<ApiResponseInfo> PlainConnectStartAsync();

    void OnRetry() { *decision_ = Decision::Retry; }
    void Close() { *decision_ = Decision::Close; }
    /// For a callback that finds a successful answer useless: the request then waits as after a failure.
    void Reopen() { *decision_ = Decision::Pending; }
    bool IsRetry() const { return *decision_ == Decision::Retry; }
    bool IsFinish() const { return *decision_ != Decision::Pending; }

    static ErrorStatus ErrorStatusByCode(int errorCode);

    /// The retries made before this request's first attempt, such as one made ahead of it with the same fields: the
    /// first attempt then sends this count, and each after it one more.
    int retriesBefore = 0;

private:
    enum class Decision { Pending, Retry, Close };

    TaskOf<ApiResponseInfo> Attempt();

    ApiRequestInfo apiRequestInfo_;
    /// Shared with the actions of each `ApiErrorInfo`, which a popup may keep for longer than this lives.
    std::shared_ptr<Decision> decision_ = std::make_shared<Decision>();
};

}  // namespace Tarnix
