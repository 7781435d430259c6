#include "app/core/utility/DeviceInfo.h"

#include <cmath>

#include "app/core/utility/StringUtility.h"
#include "framework/Debug.h"
#include "framework/TXAppConfig.h"
#include "framework/device/TXPlugin.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/host/Device.h"
#include "platform/host/LocalNotifications.h"

using namespace Tarnix;

std::string DeviceInfo::Language() {
    return TXPlugin::GetDeviceLanguage();
}

std::string DeviceInfo::Country() {
    return TXPlugin::GetDeviceCountry();
}

std::string DeviceInfo::DeviceTime() {
    return TXPlugin::GetDeviceTime();
}

std::string DeviceInfo::Idfv() {
    return {};
}

std::string DeviceInfo::getoldIdfv() {
    return {};
}

std::string DeviceInfo::DeviceName() {
    static const std::string name = Device::Model();
    return name;
}

std::string DeviceInfo::PackageName() {
    return TXAppConfig::BUNDLE_ID;
}

std::string DeviceInfo::Qid() {
    static const std::string qid =
        Text::Join(std::vector<std::string>{"", "", "", Device::InstallationId("system")}, "_");
    return qid;
}

int DeviceInfo::ConnectType() {
    return static_cast<int>(TXPlugin::GetConnectionType());
}

bool DeviceInfo::PushNotificationSettings() {
    using StringUtility::ToIntSeparateVersion;
    try {
        // Older systems have no switch for it.
        return ToIntSeparateVersion(TXPlugin::GetOSVersion()) < ToIntSeparateVersion("8.0") ||
               LocalNotifications::AreEnabled();
    } catch (const FormatError& error) {
        Debug::LogException(error);
        return false;
    }
}

int64_t DeviceInfo::GetFreeSpace(const Files::Path& path) {
    return TXPlugin::GetFreeSpace(path);
}

int64_t DeviceInfo::GetDirectoryFileSize(const Files::Path& path) {
    // A missing folder weighs nothing: the size goes into the report of a failure, and an error here would lose that
    // report in its turn.
    return Files::Size(path);
}

std::string DeviceInfo::GetDeviceSaveMaterialSize(const Files::Path& dir) {
    const int64_t bytes = GetDirectoryFileSize(dir);
    return bytes < 1000 ? Format("{0}Byte", bytes) : Format("{0}KB", std::llrint(bytes / 1000.0));
}
