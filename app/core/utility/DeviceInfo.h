// What the app tells the server about the device.
#pragma once

#include <string>

#include "platform/io/Files.h"

namespace DeviceInfo {

// These are asked once a run. Language and country look like "en" and "US".
std::string Language();
std::string Country();
/// The local clock as "yyyy-MM-dd HH:mm:ss".
std::string DeviceTime();
/// 0 offline, 1 a local network, 2 a carrier's.
int ConnectType();
/// Whether the system lets the app show notifications.
bool PushNotificationSettings();
// A desktop has no vendor id, and no telephony: these stand in for the phone's.
/// Empty.
std::string Idfv();
std::string DeviceName();
/// The app's own id.
std::string PackageName();
/// The phone's subscriber id, device id, serial number and system id, joined with "_". On a desktop only the last is
/// there, a stable id of this installation.
std::string Qid();
/// Empty.
std::string getoldIdfv();

// In bytes.
int64_t GetFreeSpace(const Files::Path& path);
int64_t GetDirectoryFileSize(const Files::Path& path);
/// The size of all below a folder, for reports: "999Byte", "12KB".
std::string GetDeviceSaveMaterialSize(const Files::Path& dir);

}  // namespace DeviceInfo
