// Tells the server about the device.
#pragma once

#include "framework/account/ApiOutcome.h"
#include "platform/core/Task.h"

namespace Tarnix::TXDeviceCheck {

/// One attempt, whose outcome `callback` is told as well. Before registration it sends nothing and tells nothing.
TaskOf<ApiOutcome> StartUpdate(OutcomeCallback callback = {});
Json AddDeviceInfo(Json baseParam = {});
/// Empty until the terms have been accepted.
std::string DeviceUid();

}  // namespace Tarnix::TXDeviceCheck
