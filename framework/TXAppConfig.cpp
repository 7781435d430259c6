#include "framework/TXAppConfig.h"

#include "framework/device/TXPlugin.h"
#include "platform/io/Settings.h"

namespace Tarnix::TXAppConfig {

std::string API_DOMAIN() {
    return Settings::Text("API_DOMAIN");
}

std::string SRC_DOMAIN() {
    return Settings::Text("SRC_DOMAIN");
}

std::string SUPPORT_DOMAIN() {
    return Settings::Text("SUPPORT_DOMAIN");
}

std::string WEB_DOMAIN() {
    return Settings::Text("WEB_DOMAIN");
}

std::string AD_BANNER_API() {
    return Settings::Text("AD_BANNER_API");
}

std::string PERMANENT_DATA_DEFAULT_IV() {
    return Settings::Text("PERMANENT_DATA_DEFAULT_IV");
}

std::string TARNIX_DOWNLOAD_API_DLC_URL_ROOT() {
    return SRC_DOMAIN() + "/dlc/";
}

std::string TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT() {
    return TXPlugin::GetPersistentDataPath() + "/dlc/";
}

}  // namespace Tarnix::TXAppConfig
