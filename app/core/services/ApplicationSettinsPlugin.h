// Opens the system's settings page of the app.
#pragma once

#include "platform/host/Desktop.h"

namespace ApplicationSettinsPlugin {

inline void OpenApplicationSetting() {
    Desktop::OpenAppSettings();
}

}  // namespace ApplicationSettinsPlugin
