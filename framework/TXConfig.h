// What the framework and the API server agree on: error codes and the names on the wire.
#pragma once

#include <string>

namespace Tarnix {

namespace TXConfig {

enum class ERROR_CODE {
    None = 0,
    Transferred = 1003,
    AccountDeleted = 1004,
    Maintenance = 7000,
    MaintenanceParts = 7001,
    ForceUpdate = 8000,
    Timeout = 9900,
    Exception = 9999,
};

inline constexpr char POST_KEY_UID[] = "zimvo_uid";
inline constexpr char POST_KEY_INSTALL_TOKEN[] = "install_token";
inline constexpr char POST_KEY_AES_KEY[] = "secret_key";
inline constexpr char POST_KEY_PRIVATECODE[] = "private_code";
inline constexpr char POST_KEY_PASSWORD[] = "password";
inline constexpr char POST_KEY_DEVICE_UID[] = "device_uid";
inline constexpr char POST_KEY_QID[] = "qid";
inline constexpr char POST_KEY_OLD_QID[] = "old_qid";
inline constexpr char POST_KEY_APPLI_VERSION[] = "appli_version";
inline constexpr char POST_KEY_DEVICE_NAME[] = "device_name";
inline constexpr char POST_KEY_CARRIER[] = "carrier";
inline constexpr char POST_KEY_OS_VERSION[] = "os_version";
inline constexpr char POST_KEY_TIMEZONE[] = "timezone";
inline constexpr char POST_KEY_CONNECTION_TYPE[] = "connection_type";
inline constexpr char POST_KEY_LANGUAGE_CODE[] = "language_code";
inline constexpr char POST_KEY_COUNTRY_CODE[] = "country_code";
inline constexpr char POST_KEY_DEVICE_TIME[] = "device_time";
inline constexpr char POST_KEY_PLATFORM_ID[] = "platform_id";
inline constexpr char POST_KEY_RETRY_COUNT[] = "retry_count";
inline constexpr char POST_KEY_PUSH_TOKEN[] = "push_token";
inline constexpr char POST_KEY_AD_ID[] = "ad_id";
inline constexpr char POST_KEY_PLAIN[] = "plain_flag";
inline constexpr char POST_KEY_INTEGRATE[] = "integrate_flag";
inline constexpr char POST_KEY_STATUS[] = "status";
inline constexpr char POST_KEY_DATA[] = "data";
inline constexpr char POST_KEY_RESULT[] = "result";
inline constexpr char POST_KEY_ERROR[] = "error";
inline constexpr char POST_KEY_ERROR_CODE[] = "error_status";
inline constexpr char POST_KEY_ERROR_MESSAGE[] = "error_message";
inline constexpr char GET_KEY_UID[] = "uid";
inline constexpr char GET_KEY_PLATFORM_ID[] = "pfid";

// Stored settings; the permission's or the channel's name follows.
inline constexpr char I_PREF_KEY_PERMISSION_CHECKED[] = "PERMISSION_CHECKED_";
inline constexpr char F_PREF_KEY_SOUND_VOLUME[] = "SOUND_VOLUME_";
inline constexpr char B_PREF_KEY_SOUND_MUTE[] = "SOUND_MUTE_";

inline constexpr char TARNIX_DEBUG_LOG_HEADER[] = "【TARNIX】";

}  // namespace TXConfig

/// Writes a log line under the framework's tag.
void TXLog(const std::string& message);

}  // namespace Tarnix
