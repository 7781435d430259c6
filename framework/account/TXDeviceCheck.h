// Tells the server about the device.
#pragma once

#include "framework/account/ApiOutcome.h"
#include "platform/core/Task.h"

namespace Tarnix::TXDeviceCheck {

/// One attempt. Before registration it sends nothing.
TaskOf<ApiOutcome> StartUpdate();
Json AddDeviceInfo(Json baseParam = {});
/// Empty until the terms have been accepted.
std::string DeviceUid();

}  // namespace Tarnix::TXDeviceCheck
