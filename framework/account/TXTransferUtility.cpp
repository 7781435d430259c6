#include "framework/account/TXTransferUtility.h"

#include "framework/TXAppConfig.h"
#include "framework/TXConfig.h"
#include "framework/account/Identity.h"
#include "framework/account/TXDeviceCheck.h"
#include "framework/api/TXHttpWebRequest.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scope.h"

namespace Tarnix::TXTransferUtility {

TaskOf<ApiOutcome> StartTransfer(std::string privateCode, std::string password, std::string mailAddress,
                                 OutcomeCallback callback, Json postData, Json getData) {
    static bool isTransferring = false;
    if (isTransferring) {
        if (callback) callback(false, Json(), ErrorStatus::Exception);
        co_return {.errorStatus = ErrorStatus::Exception};
    }

    BusyScope busy(isTransferring);
    postData = TXDeviceCheck::AddDeviceInfo(postData);
    postData.Set(TXConfig::POST_KEY_PRIVATECODE, privateCode)
        .Set(TXConfig::POST_KEY_PASSWORD, password)
        .Set("mail_address", mailAddress);
    TXHttpWebRequest request(TXAppConfig::TARNIX_TRANSFER_API_URL, postData, getData);
    const ApiResponseInfo response = co_await request.ConnectOnceAsync();

    const bool isGranted = response.result && response.data[TXConfig::POST_KEY_STATUS] == Json(true);
    const auto identity = isGranted ? Identity::FromReply(response.data) : std::nullopt;
    if (identity) {
        TXPermanentData::DeleteAll();
        identity->Store();
    }
    const ApiOutcome outcome{identity.has_value(), response.data, response.errorInfo.errorStatus};
    if (callback) callback(outcome.success, outcome.data, outcome.errorStatus);
    co_return outcome;
}

}  // namespace Tarnix::TXTransferUtility
