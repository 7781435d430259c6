// The framework's one door to the device: its facts, the app's folder, reminders and permissions. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace Tarnix::TXPlugin {

/// The facts kept for the run, one text each. Some are never kept on this platform.
enum class CACHE_KEY {
    AppliVersion,
    AppliVersionCode,
    Model,
    Device,
    OsVersion,
    NetworkCarrier,
    TimeZone,
    LanguageCode,
    CountryCode,
    PushToken,
    ScreenWidth,
    ScreenHeight,
    SecureUDID,
    Idfv,
    OldQID,
    QdaqQID,
};
/// True only for a kept text that is not empty: an empty one is kept, but counts as absent.
bool GetCache(CACHE_KEY key, std::string& value);
/// Replaces what was kept under `key`.
void SetCache(CACHE_KEY key, std::string value);

// Each is asked of the device once a run, or until the answer is not empty; `isUpdateCache` asks again.
std::string GetAppliVersion(bool isUpdateCache = false);
std::string GetModel(bool isUpdateCache = false);
std::string GetOSVersion(bool isUpdateCache = false);
std::string GetNetworkCarrier(bool isUpdateCache = false);
std::string GetTimeZone(bool isUpdateCache = false);
std::string GetDeviceLanguage(bool isUpdateCache = false);
std::string GetDeviceCountry(bool isUpdateCache = false);
std::string GetPushToken(bool isUpdateCache = false);
std::string GetOldQID(bool isUpdateCache = false);
std::string GetQdaqQID(bool isUpdateCache = false);
float GetScreenWidth(bool isUpdateCache = false);
float GetScreenHeight(bool isUpdateCache = false);

enum class ConnectionType { NoConnection, WifiConnection, MobileConnection };

int GetPlatformID();
ConnectionType GetConnectionType();
/// The local clock as "yyyy-MM-dd HH:mm:ss".
std::string GetDeviceTime();
/// Without a trailing "/". Put a name from outside below it only with `Files::SafeJoin`.
std::string GetPersistentDataPath();
/// In bytes, as the device tells it (`Device::FreeSpace`). Any thread may ask.
std::int64_t GetFreeSpace(const std::string& path);

/// Sizes are in MiB.
struct MemoryData {
    float TotalUse = 0;
    float Threshold = 0;
    float VmMemoryTotal = 0;
    float VmMemoryKeep = 0;
    bool IsMemoryOver = false;
    bool IsVmOver = false;
};
/// Judges whether `bufferSize` MiB more would pass `useRatio` of the memory within reach, or `vmRatio` of the heap.
MemoryData GetMemoryInfo(int bufferSize, float useRatio, float vmRatio);
/// Logs the memory in use with `allocSize` MiB more.
void OutputMemoryInfo(int allocSize);

/// Shows `message` in `seconds`, in place of the reminder pending under `tag`. `tickerMessages` is the line that runs
/// along the top of the screen as it arrives.
void ReserveLocalPush(const std::string& message, int seconds, int tag, const std::string& tickerMessages = {},
                      const std::string& title = {});
void CancelLocalPush(int tag);
/// Keeps the screen from dimming.
void SetLightingUp(bool isLightingUp);
void SetPushToken();
void DoNotBackupDownloadDirectory();

enum class AndroidPermission {
    ACCESS_COARSE_LOCATION,
    ACCESS_FINE_LOCATION,
    ADD_VOICEMAIL,
    BODY_SENSORS,
    CALL_PHONE,
    CAMERA,
    GET_ACCOUNTS,
    PROCESS_OUTGOING_CALLS,
    READ_CALENDAR,
    READ_CALL_LOG,
    READ_CONTACTS,
    READ_MEDIA_IMAGES,
    READ_MEDIA_VIDEO,
    READ_MEDIA_AUDIO,
    READ_PHONE_STATE,
    READ_SMS,
    RECEIVE_MMS,
    RECEIVE_SMS,
    RECEIVE_WAP_PUSH,
    RECORD_AUDIO,
    SEND_SMS,
    USE_SIP,
    WRITE_CALENDAR,
    WRITE_CALL_LOG,
    WRITE_CONTACTS,
    POST_NOTIFICATIONS,
};

/// "CAMERA"
std::string GetPermissionName(AndroidPermission permission);
/// "android.permission.CAMERA"
std::string GetPermissionStr(AndroidPermission permission);
/// "android.permission.CAMERA" gives "CAMERA"; a text without the prefix comes back as it is.
std::string RemoveAndroidPermissionStr(const std::string& permissionStr);

bool IsPermissionGranted(AndroidPermission permission);
/// Whether the reader has been asked for it.
bool IsPermissionDisplayed(AndroidPermission permission);
void ShowDialogToRequestPermission(AndroidPermission permission);
void LaunchSettingsToRequestPermission();
/// Raised with the permission string when its dialog has been answered.
inline Event<const std::string&> onRequestPermissionResult;
void OnRequestPermissionResult(const std::string& permissionStr);

}  // namespace Tarnix::TXPlugin
