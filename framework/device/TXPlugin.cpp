#include "framework/device/TXPlugin.h"

#include <array>

#include "framework/Debug.h"
#include "framework/TXAppConfig.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/host/Device.h"
#include "platform/host/LinkService.h"
#include "platform/host/LocalNotifications.h"
#include "platform/host/PhoneServices.h"
#include "platform/io/Files.h"
#include "platform/io/Memory.h"
#include "platform/io/Paths.h"

namespace Tarnix::TXPlugin {
namespace {

constexpr float kMebibyte = 1024 * 1024;
constexpr char kPermissionPrefix[] = "android.permission.";
constexpr std::array kPermissionNames{"ACCESS_COARSE_LOCATION",
                                      "ACCESS_FINE_LOCATION",
                                      "ADD_VOICEMAIL",
                                      "BODY_SENSORS",
                                      "CALL_PHONE",
                                      "CAMERA",
                                      "GET_ACCOUNTS",
                                      "PROCESS_OUTGOING_CALLS",
                                      "READ_CALENDAR",
                                      "READ_CALL_LOG",
                                      "READ_CONTACTS",
                                      "READ_MEDIA_IMAGES",
                                      "READ_MEDIA_VIDEO",
                                      "READ_MEDIA_AUDIO",
                                      "READ_PHONE_STATE",
                                      "READ_SMS",
                                      "RECEIVE_MMS",
                                      "RECEIVE_SMS",
                                      "RECEIVE_WAP_PUSH",
                                      "RECORD_AUDIO",
                                      "SEND_SMS",
                                      "USE_SIP",
                                      "WRITE_CALENDAR",
                                      "WRITE_CALL_LOG",
                                      "WRITE_CONTACTS",
                                      "POST_NOTIFICATIONS"};
static_assert(kPermissionNames.size() == static_cast<size_t>(AndroidPermission::POST_NOTIFICATIONS) + 1);

/// Keeps one answer for each source.
template <auto Source>
auto Cached(bool isUpdateCache) {
    using Value = decltype(Source());
    static Value value;
    if (isUpdateCache || value == Value()) value = Source();
    return value;
}

}  // namespace

std::string GetAppliVersion(bool isUpdateCache) {
    return Cached<Device::AppVersion>(isUpdateCache);
}

std::string GetModel(bool isUpdateCache) {
    return Cached<Device::Model>(isUpdateCache);
}

std::string GetOSVersion(bool isUpdateCache) {
    return Cached<Device::OsVersion>(isUpdateCache);
}

std::string GetNetworkCarrier(bool isUpdateCache) {
    return Cached<Device::Carrier>(isUpdateCache);
}

std::string GetTimeZone(bool isUpdateCache) {
    return Cached<Device::TimeZone>(isUpdateCache);
}

std::string GetDeviceLanguage(bool isUpdateCache) {
    return Cached<Device::Language>(isUpdateCache);
}

std::string GetDeviceCountry(bool isUpdateCache) {
    return Cached<Device::Country>(isUpdateCache);
}

std::string GetPushToken(bool isUpdateCache) {
    return Cached<Push::Token>(isUpdateCache);
}

std::string GetOldQID(bool isUpdateCache) {
    return Cached<LinkService::LegacyDeviceId>(isUpdateCache);
}

std::string GetQdaqQID(bool isUpdateCache) {
    return Cached<LinkService::DeviceId>(isUpdateCache);
}

float GetScreenWidth(bool isUpdateCache) {
    return Cached<Screen::Width>(isUpdateCache);
}

float GetScreenHeight(bool isUpdateCache) {
    return Cached<Screen::Height>(isUpdateCache);
}

int GetPlatformID() {
    return TXAppConfig::PLATFORM_ID;
}

ConnectionType GetConnectionType() {
    switch (Device::GetConnection()) {
        case Device::Connection::LocalNetwork: return ConnectionType::WifiConnection;
        case Device::Connection::Carrier: return ConnectionType::MobileConnection;
        default: return ConnectionType::NoConnection;
    }
}

std::string GetDeviceTime() {
    return DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss");
}

std::string GetPersistentDataPath() {
    return Paths::Persistent();
}

std::int64_t GetFreeSpace(const std::string& path) {
    return Files::FreeSpace(path);
}

MemoryData GetMemoryInfo(int bufferSize, float useRatio, float vmRatio) {
    const Memory memory = Memory::Measure();
    MemoryData data{.TotalUse = memory.resident / kMebibyte,
                    .Threshold = (memory.resident + memory.systemAvailable) / kMebibyte * useRatio,
                    .VmMemoryTotal = memory.heapReserved / kMebibyte,
                    .VmMemoryKeep = memory.heapUsed / kMebibyte};
    data.IsMemoryOver = data.TotalUse + bufferSize > data.Threshold;
    data.IsVmOver = data.VmMemoryKeep + bufferSize > data.VmMemoryTotal * vmRatio;
    return data;
}

void ReserveLocalPush(const std::string& message, int seconds, int tag, const std::string& title) {
    LocalNotifications::Schedule(tag, title, message, seconds * TimeSpan::kSecond);
}

void CancelLocalPush(int tag) {
    LocalNotifications::Cancel(tag);
}

void SetLightingUp(bool isLightingUp) {
    static bool isLit = false;
    if (std::exchange(isLit, isLightingUp) == isLightingUp) return;
    Device::KeepScreenLit(isLit);
    Debug::Log(Format("Lighting state:{0}", isLit));
}

std::string GetPermissionName(AndroidPermission permission) {
    return kPermissionNames.at(static_cast<size_t>(permission));
}

std::string GetPermissionStr(AndroidPermission permission) {
    return kPermissionPrefix + GetPermissionName(permission);
}

bool IsPermissionGranted(AndroidPermission permission) {
    return Permissions::IsGranted(GetPermissionStr(permission));
}

void ShowDialogToRequestPermission(AndroidPermission permission) {
    const std::string permissionStr = GetPermissionStr(permission);
    Permissions::Request(permissionStr, [permissionStr](bool) { onRequestPermissionResult(permissionStr); });
}

}  // namespace Tarnix::TXPlugin
