// Remembers which permissions the app has asked for, so that the reader is asked once an installation.
#pragma once

#include <string>

#include "framework/device/TXPlugin.h"
#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace Tarnix::TXPermissionUtility {

using TXPlugin::IsPermissionGranted;

// By `TXPlugin::GetPermissionName`.
bool GetPermissionChecked(const std::string& permissionStr);
void SetPermissionChecked(const std::string& permissionStr, bool isChecked);

/// What the platform sends its answer to a permission request to: the object "RequestPermissionResultReceiver", made
/// at the first request and kept across scenes for the rest of the run.
class RequestPermissionResultReceiver : public Component {
public:
    void OnRequestPermissionResult(const std::string& permissionStr);
};
/// None before the first request.
RequestPermissionResultReceiver* Receiver();

/// Makes the receiver when there is none, raises `onPermissionDenyed` and waits until the permission is marked as
/// checked. It shows no dialog itself.
Task RequestPermission(TXPlugin::AndroidPermission permission);
inline Event<const std::string&> onPermissionDenyed;

}  // namespace Tarnix::TXPermissionUtility
