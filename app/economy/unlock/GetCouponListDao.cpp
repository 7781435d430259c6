#include "app/economy/unlock/GetCouponListDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/economy/EconomyPaths.h"
#include "framework/Debug.h"

void GetCouponListDto::Read(const Json& row) {
    row.Required("m_get_item_id", mGetItemId);
    row.Required("coupon_type", couponType);
    row.Required("name", name);
    row.Required("count", count);
    row.Required("start_date", startDate);
    row.Required("end_date", endDate);
    row.Required("image_url", imageUrl);
}

Task GetCouponListDao::Using(int gstoryId) {
    if (isDone) co_return;
    getCouponList.clear();
    mExchangeGetItemId = 0;
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_COUPON_LIST, {{"m_gstory_id", gstoryId}});
    if (!reply) co_return;
    isDone = true;
    Rows<GetCouponListDto> coupons;
    int itemId = 0;
    const bool isRead = ReadReply(reply, [&](const Json& data) {
        if (data["coupon_list"].IsObject()) {
            for (const auto& [key, coupon] : data["coupon_list"].Members()) {
                coupons.emplace_back(coupon.To<GetCouponListDto>());
            }
        }
        data.Optional("m_exchange_get_item_id", itemId);
    });
    // A reply that broke off in its coupons has not reached the story's exchange item either, so its coupons have
    // nothing to go with, as below.
    if (!isRead) co_return;
    // Without the story's exchange item a coupon has nothing to go with: the ordinary unlock follows. The item kept
    // from the story before would be what the coupon bought.
    if (itemId == 0) coupons.clear();
    getCouponList = std::move(coupons);
    mExchangeGetItemId = itemId;
}

const Rows<GetCouponListDto>& GetCouponListDao::GetCouponList() {
    if (!isDone) Debug::LogError("DaoへのアクセスはUsing後!!");
    return getCouponList;
}
