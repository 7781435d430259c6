// The system's page of this app's settings, where the reader allows its notifications.
#pragma once

#include <string>

#include "platform/host/Desktop.h"

namespace ApplicationSettinsPlugin {

/// A desktop has no such page: the request is only recorded.
inline void OpenApplicationSetting() {
    Desktop::OpenAppSettings();
}
inline std::string CheckApplicationSettingOpen() {
    return "1";
}

}  // namespace ApplicationSettinsPlugin
