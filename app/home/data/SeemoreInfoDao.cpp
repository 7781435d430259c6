#include "app/home/data/SeemoreInfoDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/home/HomePaths.h"
#include "framework/Debug.h"

Task SeemoreInfoDao::Using(Json sendDic) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_SEEMORE_INFO, sendDic);
    // The same tables as the feature tab's block, under the same keys.
    const bool isRead = ReadReply(reply, [](const Json& data) {
        (void)data.Members();  // anything but an object is unreadable
        tables.TakeCommon(data, "m_announce_banner_feature_list");
    });
    if (reply && !isRead) Debug::LogError("キャンペーンデータ取得失敗（インターフェースが異なる）");
}
