#include "app/economy/coupon/GetCouponListDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

void CouponListEntry::Read(const Json& row) {
    row.Required("m_get_item_id", mGetItemId);
    row.Required("coupon_type", couponType);
    row.Optional("name", name);
    row.Required("count", count);
    row.Optional("start_date", startDate);
    row.Optional("end_date", endDate);
    row.Optional("image_url", imageUrl);
}

void GetCouponListDao::Reset() {
    GetCouponList.clear();
    mExchangeGetItemId = 0;
}

Task GetCouponListDao::Using(Json postDataMap) {
    Reset();
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_COUPON_LIST, postDataMap);
    std::vector<CouponListEntry> coupons;
    int itemId = 0;
    const bool isRead = ReadReply(reply, [&](const Json& data) {
        for (const auto& [id, row] : data["coupon_list"].Members()) coupons.push_back(row.To<CouponListEntry>());
        data.Optional("m_exchange_get_item_id", itemId);
    });
    if (!isRead) co_return;
    GetCouponList = std::move(coupons);
    mExchangeGetItemId = itemId;
}
