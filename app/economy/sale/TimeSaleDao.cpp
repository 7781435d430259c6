#include "app/economy/sale/TimeSaleDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/economy/EconomyPaths.h"

void TimeSaleDto::Read(const Json& row) {
    row.Optional("gstory_id", gstoryId);
    row.Optional("title_id", titleId);
    row.Optional("time_sale_limit", timeSaleLimit);
    row.Optional("now_time", nowTime);
    row.Optional("chapter_name", chapterName);
    row.Optional("gstory_name", gstoryName);
    if (row["auto_popup_flag"].HasValue()) isAutoViewFlag = row["auto_popup_flag"].ToInt() != 0;
}

TaskOf<bool> TimeSaleDao::Using() {
    if (isDone) co_return true;
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_USER_TIME_SALE);
    co_return isDone = ReadReply(reply, [](const Json& data) {
        TimeSaleDto sale;
        if (data["time_sale_data"].IsObject()) sale = data.Get<TimeSaleDto>("time_sale_data");
        // A coupon that lacks a key spoils the reply: neither the sale nor its coupons are taken.
        if (const Json& coupons = data["story_coupon_list"]; coupons.IsObject()) {
            std::vector<CouponSaleCheckDto> list;
            for (const auto& [key, coupon] : coupons.Members()) list.push_back(coupon.To<CouponSaleCheckDto>());
            couponInfoList = std::move(list);
        }
        timeSalaData = sale;
    });
}

Task TimeSaleDao::SendParametersRequest() {
    co_await CommonWebRequest::Api(KestleConfig::API_USER_TIME_SALE_POPUP_FLAG_CHANGE,
                                   {{"m_gstory_id", timeSalaData.gstoryId}});
}
