#include "app/shell/campaign/GiftDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/shell/ShellPaths.h"
#include "framework/Debug.h"

void GiftDto::Read(const Json& row) {
    if (row.IsNull()) return;
    row.Required("u_stock_id", uStockId);
    row.Required("receive_end_date", receiveEndDate);
    row.Required("item_type", itemType);
    row.Required("icon_file_path", iconFilePath);
    row.Required("item_name", itemName);
    row.Required("send_info", sendInfo);
}

std::string GiftDto::IconFilePath() const {
    return MasterDao::SetPathUrl(iconFilePath);
}

TaskOf<bool> GiftDao::Using(Json sendDic) {
    isDone = false;
    // Each call reports only its own hand-over: a failed call or a reply without the outcome would otherwise show the
    // last receipt again, as if the same gift had been taken twice.
    giftsAcquiredStatus = STATUS_NONE;
    acquiredPointsCount = acquiredHeartsCount = 0;
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GIFT_BOX_STOCK_RECEIVE, std::move(sendDic));
    if (!reply) co_return false;
    // A reply without the list leaves the one shown; a null list is an empty one.
    std::vector<GiftDto> gifts = giftBoxPopupList;
    // A faulty gift ends the list, but what it told of the hand-over still counts.
    bool isWhole = true;
    const bool isRead = ReadReply(reply, [&](const Json& data) {
        data.Optional("gifts_acquired_status", giftsAcquiredStatus);
        data.Optional("acquired_points_count", acquiredPointsCount);
        data.Optional("acquired_hearts_count", acquiredHeartsCount);
        if (!data.Has("gift_box_list")) return;
        gifts.clear();
        if (data["gift_box_list"].IsNull()) return;
        try {
            for (const Json& row : data["gift_box_list"].Items()) gifts.push_back(row.To<GiftDto>());
        } catch (const JsonError& error) {
            Debug::LogError("ギフトボックスデータ取得失敗（インターフェースが異なる）");
            Debug::LogException(error);
            isWhole = false;
        }
    });
    giftBoxPopupList = std::move(gifts);
    isDone = true;
    co_return isRead&& isWhole;
}
