// What one call of the API server sends, and what each of its attempts gives back.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/data/Json.h"

namespace Tarnix {

enum class ErrorStatus {
    None,
    Timeout,
    Transferred,
    AccountDeleted,
    Maintenance,
    MaintenanceParts,
    ForceUpdate,
    ApiError,
    Exception,
};

struct ApiRequestInfo {
    /// A path on the API server; of a plain request, the whole address.
    std::string url;
    std::string aesKey;
    std::string uid;
    Json postDataMap;
    Json getDataMap;
    bool isPlain = false;

    /// "?a=1&b=2", or the empty text. Nothing is escaped: only ids go there.
    std::string GetParameterToString() const;
    std::string PostParameterToJson() const;
};

struct ApiErrorInfo {
    /// `None` also after a failure, when the answer was no envelope at all.
    ErrorStatus errorStatus = ErrorStatus::None;
    /// The retries made before this attempt.
    int retryCount = 0;
    /// The server's error code, the HTTP status, or a `TXConfig::ERROR_CODE`.
    int code = 0;
    std::string message;
    /// Why the transport failed.
    std::optional<std::string> exception;
    // The caller's word on a failed attempt. Both may be kept, and do nothing once the request has ended.
    Action OnRetry;
    Action OnClose;
};

struct ApiResponseInfo {
    bool result = false;
    std::string url;
    /// The envelope's "data", or the whole envelope when it has none (as a JSON string when it does not parse). Of a
    /// plain request, the body as a JSON string. Null when nothing usable came.
    Json data;
    ApiErrorInfo errorInfo;
};

}  // namespace Tarnix
