// Remembers which permissions the app has asked for, so that the reader is asked once an installation.
#pragma once

#include <string>

#include "framework/device/TXPlugin.h"
#include "platform/core/Task.h"

namespace Tarnix::TXPermissionUtility {

using TXPlugin::IsPermissionGranted;

// By `TXPlugin::GetPermissionName`.
bool GetPermissionChecked(const std::string& permissionStr);
void SetPermissionChecked(const std::string& permissionStr, bool isChecked);

/// Raises `onPermissionDenyed` and waits until the permission is marked as checked. It shows no dialog itself.
Task RequestPermission(TXPlugin::AndroidPermission permission);
inline Event<const std::string&> onPermissionDenyed;

}  // namespace Tarnix::TXPermissionUtility
