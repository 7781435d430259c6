#include "framework/account/TXDeviceCheck.h"

#include "framework/TXAppConfig.h"
#include "framework/TXConfig.h"
#include "framework/api/TXHttpWebRequest.h"
#include "framework/device/TXFcm.h"
#include "framework/device/TXPlugin.h"
#include "framework/device/TXSkeinUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scope.h"

namespace Tarnix::TXDeviceCheck {

TaskOf<ApiOutcome> StartUpdate(OutcomeCallback callback) {
    static bool isUpdating = false;
    if (!TXPermanentData::HasKeyAndNullOrEmptyCheck(TXPermanentData::KEY::UID)) co_return {};
    TXLog("TXDeviceCheck Updating DeviceInfo ...");
    if (isUpdating) {
        if (callback) callback(false, Json(), ErrorStatus::Exception);
        co_return {.errorStatus = ErrorStatus::Exception};
    }

    BusyScope busy(isUpdating);
    TXHttpWebRequest request(TXAppConfig::TARNIX_DEVICE_INFO_UPDATE_API_URL, AddDeviceInfo());
    const ApiResponseInfo response = co_await request.ConnectOnceAsync();
    const ApiOutcome outcome{response.result, response.data, response.errorInfo.errorStatus};
    if (callback) callback(outcome.success, outcome.data, outcome.errorStatus);
    co_return outcome;
}

Json AddDeviceInfo(Json baseParam) {
    using namespace TXConfig;
    return baseParam.Set(POST_KEY_DEVICE_NAME, TXPlugin::GetModel())
        .Set(POST_KEY_CARRIER, TXPlugin::GetNetworkCarrier())
        .Set(POST_KEY_OS_VERSION, TXPlugin::GetOSVersion())
        .Set(POST_KEY_TIMEZONE, TXPlugin::GetTimeZone())
        .Set(POST_KEY_PLATFORM_ID, TXPlugin::GetPlatformID())
        .Set(POST_KEY_PUSH_TOKEN, TXFcm::GetPushToken())
        .Set(POST_KEY_CONNECTION_TYPE, TXPlugin::GetConnectionType())
        .Set(POST_KEY_LANGUAGE_CODE, TXPlugin::GetDeviceLanguage())
        .Set(POST_KEY_COUNTRY_CODE, TXPlugin::GetDeviceCountry())
        .Set(POST_KEY_DEVICE_TIME, TXPlugin::GetDeviceTime())
        .Set(POST_KEY_DEVICE_UID, DeviceUid());
}

std::string DeviceUid() {
    return TXPermanentData::HasAcceptedTerms() ? TXSkeinUtility::GetQID() : "";
}

}  // namespace Tarnix::TXDeviceCheck
