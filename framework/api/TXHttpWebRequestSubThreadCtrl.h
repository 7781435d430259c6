// One attempt of a request: builds the address, enciphers the body, and sorts out what the transport answers.
#pragma once

#include <optional>

#include "framework/api/ApiInfo.h"
#include "platform/core/Task.h"

namespace Tarnix {

/// One attempt of a request, made afresh for each: None when made, Progress while it runs, then how it ended. It is
/// not used again.
class TXHttpWebRequestSubThreadCtrl {
public:
    enum class ConnectStatus { None, Progress, Complete, Timeout, WebError, UnknownError };

    struct Answer;

    ConnectStatus connectStatus = ConnectStatus::None;
    /// Becomes the error of the answer.
    ApiErrorInfo errorInfo;

    /// Nothing when the controller has been started before: it runs one attempt. The two actions become those of
    /// the answer's error.
    TaskOf<std::optional<Answer>> StartThread(ApiRequestInfo apiRequestInfo, Action onRetry, Action onClose);

    /// What an exchange that ended with `code`, anything but 200, answers: a save code of the transport is an
    /// `Exception`, its time-out a `Timeout`, and any other an `ApiError` with the code itself.
    static Answer QhttpErrorCheck(int code);

private:
    TaskOf<Answer> Run(ApiRequestInfo apiRequestInfo);
};

struct TXHttpWebRequestSubThreadCtrl::Answer {
    ConnectStatus connectStatus = ConnectStatus::Complete;
    /// Empty after a failure, and when the API server sent something that cannot be an envelope.
    std::string text;
    /// Its status is `None` after any answer with HTTP status 200.
    ApiErrorInfo errorInfo;
};

}  // namespace Tarnix
