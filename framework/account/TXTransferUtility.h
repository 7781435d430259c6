// Takes over an existing account on this device.
#pragma once

#include <string>

#include "framework/account/ApiOutcome.h"
#include "platform/core/Task.h"

namespace Tarnix::TXTransferUtility {

/// One attempt, whose outcome `callback` is told as well. Success replaces the whole permanent store by the account's
/// identity; a failure changes nothing.
TaskOf<ApiOutcome> StartTransfer(std::string privateCode, std::string password, std::string mailAddress,
                                 OutcomeCallback callback = {}, Json postData = {}, Json getData = {});

}  // namespace Tarnix::TXTransferUtility
