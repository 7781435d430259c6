// One attempt of a request: builds the address, enciphers the body, and sorts out what the transport answers.
#pragma once

#include "framework/api/ApiInfo.h"
#include "platform/core/Task.h"

namespace Tarnix::TXHttpWebRequestSubThreadCtrl {

enum class ConnectStatus { Complete, Timeout, WebError, UnknownError };

struct Answer {
    ConnectStatus connectStatus = ConnectStatus::Complete;
    /// Empty after a failure, and when the API server sent something that cannot be an envelope.
    std::string text;
    /// Its status is `None` after any answer with HTTP status 200.
    ApiErrorInfo errorInfo;
};

TaskOf<Answer> StartThread(ApiRequestInfo apiRequestInfo);

/// What an exchange that ended with `code`, anything but 200, answers: a save code of the transport is an
/// `Exception`, its time-out a `Timeout`, and any other an `ApiError` with the code itself.
Answer QhttpErrorCheck(int code);

}  // namespace Tarnix::TXHttpWebRequestSubThreadCtrl
