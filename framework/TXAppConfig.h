// The framework's configuration. Addresses and keys are functions, because they come from the deployment's settings.
#pragma once

#include <string>

namespace Tarnix::TXAppConfig {

// Scheme and host, without a trailing "/".
std::string API_DOMAIN();
std::string SRC_DOMAIN();
std::string SUPPORT_DOMAIN();
// The maker's web site.
std::string WEB_DOMAIN();

std::string AD_BANNER_API();
std::string PERMANENT_DATA_DEFAULT_IV();

// Both end in "/".
std::string TARNIX_DOWNLOAD_API_DLC_URL_ROOT();
std::string TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT();

inline constexpr char BUNDLE_ID[] = "com.pelorin.g.ostra.en";
inline constexpr int PLATFORM_ID = 25;
inline constexpr int CONTENT_ID = 182;

/// No basic authentication: the API server is asked without one.
inline constexpr char BASIC_INFO[] = "";
inline constexpr bool IS_CONNECT_PLAIN = true;
inline constexpr bool IS_INTEGRATE_APPLI = true;
inline constexpr int API_TIMEOUT = 8000;              // milliseconds
inline constexpr float TARNIX_DOWNLOAD_TIMEOUT = 10;  // seconds

inline constexpr char TARNIX_TRANSFER_API_URL[] = "/user_transfer_api.php";
inline constexpr char TARNIX_USER_REGISTRATION_API_URL[] = "/user_registration_api.php";
inline constexpr char TARNIX_DEVICE_INFO_UPDATE_API_URL[] = "/device_registration_api.php";
inline constexpr char TARNIX_ADID_REGISTRATION_API_URL[] = "/ad_registration_api.php";
inline constexpr char TARNIX_DOWNLOAD_API_URL[] = "/download_api.php";

inline constexpr float DEFAULT_VOLUME = 1;
inline constexpr bool DEFAULT_MUTE = false;
inline constexpr float DEFAULT_FADE_TIME = 0.2f;
inline constexpr char AUDIO_CLIP_EXTENSION[] = ".mp3";
inline constexpr char RESOURCES_AUDIO_CLIP_DIRECTORY[] = "Audio";
inline constexpr char DOWNLOAD_AUDIO_CLIP_DIRECTORY[] = "Audio";
/// Music may cross-fade from one piece to the next; each play says whether it does.
inline constexpr bool USE_CROSS_FADE = true;

inline constexpr float DISPLAY_AREA_WIDTH = 480;
inline constexpr float DISPLAY_AREA_HEIGHT = 854;
inline constexpr int WEBVIEW_DEFAULT_ASPECT_RATIO_W = 9;
inline constexpr int WEBVIEW_DEFAULT_ASPECT_RATIO_H = 16;
inline constexpr float WEBVIEW_DEFAULT_MARGIN_TOP = 0.122f;
inline constexpr float WEBVIEW_DEFAULT_MARGIN_BOTTOM = 0.121f;
inline constexpr float WEBVIEW_DEFAULT_MARGIN_WIDTH = 0.0765f;
inline constexpr float WEBVIEW_DEFAULT_WIDTH = 400;
inline constexpr float WEBVIEW_DEFAULT_HEIGHT = 634;
inline constexpr float WEBVIEW_DEFAULT_ALIGN_TOP = 0;
inline constexpr float WEBVIEW_EVENT_WIDTH = 475;
inline constexpr float WEBVIEW_EVENT_HEIGHT = 274;
inline constexpr float WEBVIEW_EVENT_ALIGN_TOP = -215;

}  // namespace Tarnix::TXAppConfig
