// One attempt of a request: builds the address, enciphers the body, and turns the transport's answer into a response.
#pragma once

#include "framework/api/ApiInfo.h"
#include "platform/core/Task.h"

namespace Tarnix::TXHttpWebRequestSubThreadCtrl {

enum class ConnectStatus { Timeout, Complete, WebError, UnknownError };

struct Answer {
    ConnectStatus connectStatus = ConnectStatus::Complete;
    /// Empty after a failure, and when the API server sent something that cannot be an envelope.
    std::string text;
    ApiErrorInfo errorInfo;
};

TaskOf<Answer> StartThread(ApiRequestInfo apiRequestInfo);

}  // namespace Tarnix::TXHttpWebRequestSubThreadCtrl
