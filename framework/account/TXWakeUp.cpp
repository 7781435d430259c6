/*
 * Brings the account side of a launch up in a fixed order. Registration is awaited first, so that
 * the device and advertising id requests after it can carry the reader's id and token.
 */
#include "framework/account/TXWakeUp.h"

#include "framework/TXAppConfig.h"
#include "framework/TXConfig.h"
#include "framework/account/TXDeviceCheck.h"
#include "framework/api/TXHttpWebRequest.h"
#include "framework/device/TXSkeinUtility.h"
#include "framework/store/TXPermanentData.h"

namespace Tarnix::TXWakeUp {

Task StartTask(TXUserRegisterUtility::AttemptHandler userRegistrationApiResult) {
    if (!userRegistrationApiResult) co_return TXLog("WAKEUP ERROR!!!");
    co_await TXUserRegisterUtility::StartRegister(userRegistrationApiResult);
    if (TXPermanentData::HasAcceptedTerms()) TXSkeinUtility::Start();
    co_await TXDeviceCheck::StartUpdate();
    const std::string adId = TXSkeinUtility::GetAdID();
    if (!adId.empty()) co_await AdIdRegister(adId);
}

// The answer is dropped, so a failed attempt is neither reported nor repeated before the next
// launch.
Task AdIdRegister(std::string adId) {
    TXHttpWebRequest request(
        TXAppConfig::TARNIX_ADID_REGISTRATION_API_URL,
        {{TXConfig::POST_KEY_AD_ID, adId}, {TXConfig::POST_KEY_DEVICE_UID, TXDeviceCheck::DeviceUid()}});
    co_await request.ConnectOnceAsync();
}

}  // namespace Tarnix::TXWakeUp
