// Registers a new reader. From then on every request carries their id and token, and is enciphered with their key.
#pragma once

#include <functional>

#include "framework/api/ApiInfo.h"
#include "platform/core/Task.h"

namespace Tarnix::TXUserRegisterUtility {

/// Told of every attempt. A failure waits for the error's `OnRetry` or `OnClose`, and always has an error status: an
/// answer that is no envelope or lacks part of the identity counts as `ApiError`.
using AttemptHandler = std::function<void(bool success, const Json& data, const ApiErrorInfo& errorInfo)>;

/// Does nothing when the device is registered, or while another registration waits for its answer.
Task StartRegister(AttemptHandler callback, Json postData = {}, Json getData = {});
bool IsRegistered();
/// Empties the permanent store.
void UserDelete();

}  // namespace Tarnix::TXUserRegisterUtility
