#include "app/core/net/CommonWebRequest.h"

#include "app/core/Message.h"
#include "app/core/NotBuilt.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/myroom/MyRoomDao.h"
#include "framework/api/TXHttpWebRequest.h"

namespace CommonWebRequest {

using Tarnix::ApiResponseInfo;
using Tarnix::TXHttpWebRequest;

namespace {

/// Tells the server how fresh the app's data is.
int mLastRenewDataTime = 0;

/// Gives the message with which the app must start over, if the reply leaves its data unfit to go on with.
std::optional<std::string> Merge(const std::string& apiPath, const Json& data) {
    bool masterErrorFlag = MasterDao::CheckCommonMasterData(data);
    bool renewDataFlag = false;
    if (apiPath == KestleConfig::API_GET_MASTER_CHECK) {
        // The top call is what brings the master data: a reply without it would leave every list empty.
        masterErrorFlag = masterErrorFlag || !data["common_master_data"].IsObject();
    } else {
        MasterDao::CheckConfigData(data);
        UserDao::CheckCommonUserData(data);
        MyRoomDao::CheckCommonUserData(data);
        data.Optional("renew_data_flag", renewDataFlag);
        data.Optional("last_base_time_u", mLastRenewDataTime);
    }
    MasterDao::tibiIconNum = 0;

    if (masterErrorFlag) return Message::DataFileError;
    if (renewDataFlag) return Message::DataUpdate;
    return std::nullopt;
}

/// Makes attempts until one succeeds or the reader gives up.
TaskOf<ApiResponseInfo> Connect(std::string apiPath, Json postDataMap, bool loading, Action errorCallback) {
    // An error popup may outlive this task, and must then leave the indicator alone.
    const auto indicator = std::make_shared<LoadingScope>(loading);
    TXHttpWebRequest request(apiPath, postDataMap);
    co_return co_await request.ConnectStartAsync([&](const ApiResponseInfo& attempt) {
        if (attempt.result) return;
        if (errorCallback) errorCallback();
        indicator->Hide();
        const auto decide = [error = attempt.errorInfo, weak = std::weak_ptr(indicator)](bool isRetry) {
            if (!isRetry) return error.OnClose();
            if (const auto scope = weak.lock()) scope->Show();
            error.OnRetry();
        };
        CheckErrorInfoAction(attempt.errorInfo, decide, attempt.errorInfo.retryCount);
    });
}

Task CallQuietly(std::string apiPath, Json postDataMap, Json getDataMap, ReplyCallback callback) {
    TXHttpWebRequest request(apiPath, postDataMap, getDataMap);
    const ApiResponseInfo reply = co_await request.ConnectOnceAsync();
    if (reply.result) {
        // This road shows nothing, so an unreadable block is only reported; the next reply puts the stores right.
        Guarded("the merge of a reply", [&] {
            MasterDao::CheckCommonMasterData(reply.data);
            MasterDao::CheckConfigData(reply.data);
            UserDao::CheckCommonUserData(reply.data);
        });
    }
    if (callback) callback(reply.result ? std::make_optional<Json>(reply.data) : std::nullopt);
}

}  // namespace

TaskOf<std::optional<Json>> Api(std::string apiPath, Json postDataMap, bool loading, Action errorCallback) {
    postDataMap.Set("last_renew_data_time", mLastRenewDataTime);
    const ApiResponseInfo reply = co_await Connect(apiPath, postDataMap, loading, errorCallback);
    if (!reply.result) co_return std::nullopt;

    // A block that cannot be read leaves its store half updated, so that is a reason to start over too.
    std::optional<std::string> restartMessage = Message::DataError;
    Guarded("the merge of a reply", [&] { restartMessage = Merge(apiPath, reply.data); });
    if (!restartMessage) co_return reply.data;

    co_await CommonPopupManager::Tell(*restartMessage);
    co_await CommonSceneManager::LoadScene(SceneName::TopScene);
    co_await WaitSeconds(1);  // The caller's scene ends meanwhile, and its task with it.
    co_return std::nullopt;
}

TaskHandle AsynchronousAPI(std::string apiPath, Json postDataMap, Json getDataMap, ReplyCallback callback) {
    return StartResidentTask(
        CallQuietly(std::move(apiPath), std::move(postDataMap), std::move(getDataMap), std::move(callback)));
}

}  // namespace CommonWebRequest
