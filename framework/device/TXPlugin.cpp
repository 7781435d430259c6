#include "framework/device/TXPlugin.h"

#include <array>
#include <map>

#include "framework/Debug.h"
#include "framework/TXAppConfig.h"
#include "framework/device/TXPermissionUtility.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/host/Device.h"
#include "platform/host/LinkService.h"
#include "platform/host/LocalNotifications.h"
#include "platform/host/PhoneServices.h"
#include "platform/io/Memory.h"
#include "platform/io/Paths.h"

// On a phone these are the maker's Java plug-ins. Here the host's stand-ins answer (platform/host): the machine's own
// facts where it has them, and a desktop's plain answer where it has none (no carrier, every permission granted).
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

std::map<CACHE_KEY, std::string>& CacheDic() {
    static std::map<CACHE_KEY, std::string> cacheDic;
    return cacheDic;
}

/// Keeps one answer for each source; an empty one is kept but asked again, as the phone's cache does.
template <CACHE_KEY Key, auto Source>
std::string Cached(bool isUpdateCache) {
    std::string value;
    if (!isUpdateCache && GetCache(Key, value)) return value;
    value = Source();
    SetCache(Key, value);
    return value;
}

// The screen's size is kept as the text of its number of pixels, as every other fact is.
template <CACHE_KEY Key, int (*Pixels)()>
float CachedPixels(bool isUpdateCache) {
    const std::string text = Cached<Key, +[] { return std::to_string(static_cast<float>(Pixels())); }>(isUpdateCache);
    return std::stof(text);
}

}  // namespace

bool GetCache(CACHE_KEY key, std::string& value) {
    const auto found = CacheDic().find(key);
    if (found == CacheDic().end()) {
        value.clear();
        return false;
    }
    value = found->second;
    return !value.empty();
}

void SetCache(CACHE_KEY key, std::string value) {
    CacheDic()[key] = std::move(value);
}

std::string GetAppliVersion(bool isUpdateCache) {
    return Cached<CACHE_KEY::AppliVersion, Device::AppVersion>(isUpdateCache);
}

std::string GetModel(bool isUpdateCache) {
    return Cached<CACHE_KEY::Model, Device::Model>(isUpdateCache);
}

std::string GetOSVersion(bool isUpdateCache) {
    return Cached<CACHE_KEY::OsVersion, Device::OsVersion>(isUpdateCache);
}

// Empty: a desktop has no carrier.
std::string GetNetworkCarrier(bool isUpdateCache) {
    return Cached<CACHE_KEY::NetworkCarrier, Device::Carrier>(isUpdateCache);
}

std::string GetTimeZone(bool isUpdateCache) {
    return Cached<CACHE_KEY::TimeZone, Device::TimeZone>(isUpdateCache);
}

std::string GetDeviceLanguage(bool isUpdateCache) {
    return Cached<CACHE_KEY::LanguageCode, Device::Language>(isUpdateCache);
}

std::string GetDeviceCountry(bool isUpdateCache) {
    return Cached<CACHE_KEY::CountryCode, Device::Country>(isUpdateCache);
}

// A stable id of this installation, to which no message is ever sent.
std::string GetPushToken(bool isUpdateCache) {
    return Cached<CACHE_KEY::PushToken, Push::Token>(isUpdateCache);
}

// The link service's ids: stable for the installation, and derived from nothing personal.
std::string GetOldQID(bool isUpdateCache) {
    return Cached<CACHE_KEY::OldQID, LinkService::LegacyDeviceId>(isUpdateCache);
}

std::string GetQdaqQID(bool isUpdateCache) {
    return Cached<CACHE_KEY::QdaqQID, LinkService::DeviceId>(isUpdateCache);
}

float GetScreenWidth(bool isUpdateCache) {
    return CachedPixels<CACHE_KEY::ScreenWidth, Screen::Width>(isUpdateCache);
}

float GetScreenHeight(bool isUpdateCache) {
    return CachedPixels<CACHE_KEY::ScreenHeight, Screen::Height>(isUpdateCache);
}

int GetPlatformID() {
    return TXAppConfig::PLATFORM_ID;
}

// Any interface that is up counts as the local network, loopback too: the service may run on this machine.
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

// The app's data folder on this machine, in place of the phone's private files folder.
std::string GetPersistentDataPath() {
    return Paths::Persistent();
}

std::int64_t GetFreeSpace(const std::string& path) {
    return Device::FreeSpace(path);
}

// The process's own figures: resident memory and what the system still has for it, and the heap.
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

void OutputMemoryInfo(int allocSize) {
    const MemoryData memory = GetMemoryInfo(allocSize, 1, 1);
    Debug::Log(Format("Memory: use={0}MiB threshold={1}MiB heap={2}/{3}MiB alloc={4}MiB", memory.TotalUse,
                      memory.Threshold, memory.VmMemoryKeep, memory.VmMemoryTotal, allocSize));
}

// The desktop's reminders show while the app runs, minimised too, and are forgotten when it ends.
void ReserveLocalPush(const std::string& message, int seconds, int tag, const std::string& tickerMessages,
                      const std::string& title) {
    CancelLocalPush(tag);
    LocalNotifications::Schedule({.bundleId = TXAppConfig::BUNDLE_ID,
                                  .subText = "",
                                  .title = title,
                                  .iconName = "app_icon",
                                  .ticker = tickerMessages,
                                  .message = message,
                                  .delayMilliseconds = std::int64_t{seconds} * 1000,
                                  .id = tag,
                                  .sound = "",
                                  .autoCancel = true});
}

void CancelLocalPush(int tag) {
    LocalNotifications::Cancel(tag);
}

// Only recorded: a desktop's screen does not dim while a story reads itself.
void SetLightingUp(bool isLightingUp) {
    static bool isLit = false;
    if (std::exchange(isLit, isLightingUp) == isLightingUp) return;
    Device::KeepScreenLit(isLit);
    Debug::Log(Format("Lighting state:{0}", isLit));
}

// Neither has anything to do on a desktop: the token is there from the start, and no backup takes the downloads.
void SetPushToken() {}
void DoNotBackupDownloadDirectory() {}

std::string GetPermissionName(AndroidPermission permission) {
    return RemoveAndroidPermissionStr(GetPermissionStr(permission));
}

std::string RemoveAndroidPermissionStr(const std::string& permissionStr) {
    std::string name = permissionStr;
    for (size_t at = name.find(kPermissionPrefix); at != name.npos; at = name.find(kPermissionPrefix, at)) {
        name.erase(at, std::string_view(kPermissionPrefix).size());
    }
    return name;
}

std::string GetPermissionStr(AndroidPermission permission) {
    return kPermissionPrefix + std::string(kPermissionNames.at(static_cast<size_t>(permission)));
}

// A desktop program needs no permission, so each is granted, and a request is answered in the next frame.
bool IsPermissionGranted(AndroidPermission permission) {
    return Permissions::IsGranted(GetPermissionStr(permission));
}

bool IsPermissionDisplayed(AndroidPermission permission) {
    return Permissions::WasRequested(GetPermissionStr(permission));
}

void ShowDialogToRequestPermission(AndroidPermission permission) {
    const std::string permissionStr = GetPermissionStr(permission);
    // The answer goes to the receiver once a request has made it, and straight on before that.
    Permissions::Request(permissionStr, [permissionStr](bool) {
        if (auto* receiver = TXPermissionUtility::Receiver()) return receiver->OnRequestPermissionResult(permissionStr);
        OnRequestPermissionResult(permissionStr);
    });
}

// A desktop has no page of an app's permissions to open.
void LaunchSettingsToRequestPermission() {
    Debug::Log("No settings of permissions to open on this machine");
}

void OnRequestPermissionResult(const std::string& permissionStr) {
    onRequestPermissionResult(permissionStr);
}

}  // namespace Tarnix::TXPlugin
