// The app's reminders. A tag names one reminder: reserving it again replaces the earlier.
#pragma once

#include "framework/device/TXPlugin.h"

namespace LocalPushHelper {

/// `time` is in seconds from now.
inline void ReserveLocalPush(const std::string& message, int time, int tag) {
    Tarnix::TXPlugin::ReserveLocalPush(message, time, tag);
}

using Tarnix::TXPlugin::CancelLocalPush;

}  // namespace LocalPushHelper
