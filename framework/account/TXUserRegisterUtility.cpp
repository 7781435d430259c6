#include "framework/account/TXUserRegisterUtility.h"

#include "framework/TXAppConfig.h"
#include "framework/TXConfig.h"
#include "framework/account/Identity.h"
#include "framework/account/TXDeviceCheck.h"
#include "framework/api/TXHttpWebRequest.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scope.h"

namespace Tarnix::TXUserRegisterUtility {

Task StartRegister(AttemptHandler callback, Json postData, Json getData) {
    static bool isProcessing = false;
    if (!callback) co_return TXLog("USER REGISTRATION ERROR!!!");
    if (IsRegistered()) co_return;
    if (isProcessing) co_return TXLog("USER REGISTRATION PROCESSING!!!");

    std::optional<BusyScope> processing(std::in_place, isProcessing);
    TXHttpWebRequest request(TXAppConfig::TARNIX_USER_REGISTRATION_API_URL, TXDeviceCheck::AddDeviceInfo(postData),
                             getData);
    co_await request.ConnectStartAsync([&](const ApiResponseInfo& response) {
        processing.reset();
        ApiErrorInfo errorInfo = response.errorInfo;
        const auto identity = response.result ? Identity::FromReply(response.data) : std::nullopt;
        if (identity) {
            identity->Store();
        } else if (errorInfo.errorStatus == ErrorStatus::None) {
            // A reply that says success but names no account is a failure, and is told as an error of the server's:
            // with no error status, the caller's check would take it for nothing to tell and try again at once, over
            // and over, without the reader ever seeing why the start does not go on.
            TXLog("USER REGISTRATION RESPONSE ERROR!!!");
            errorInfo.errorStatus = ErrorStatus::ApiError;
            request.Reopen();
        }
        callback(identity.has_value(), response.data, errorInfo);
    });
}

bool IsRegistered() {
    using namespace TXPermanentData;
    return HasKeyAndNullOrEmptyCheck(KEY::UID) && HasKeyAndNullOrEmptyCheck(KEY::INSTALL_TOKEN) &&
           HasKeyAndNullOrEmptyCheck(KEY::AES_KEY);
}

void UserDelete() {
    TXPermanentData::DeleteAll();
}

}  // namespace Tarnix::TXUserRegisterUtility
