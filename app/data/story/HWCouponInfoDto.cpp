#include "app/data/story/HWCouponInfoDto.h"

#include "app/data/MasterDao.h"

void HWCouponInfoDto::Read(const Json& row) {
    // The answer names the coupon by this id, and 0 there means hearts: a coupon without one cannot be used.
    if (!row["m_get_item_id"].HasValue()) throw JsonError("m_get_item_id is null or absent");
    row.Required("m_get_item_id", mGetItemId);
    row.Optional("coupon_type", couponType);
    row.Optional("name", name);
    row.Optional("count", count);
    row.Optional("start_date", startDate);
    row.Optional("end_date", endDate);
    row.Optional("image_url", imageUrl);
    row.Optional("discount_point", discountPoint);
    if (startDate == "0000-00-00 00:00:00") startDate = DateTime::Now().ToString();
}

std::string HWCouponInfoDto::ImageUrl() const {
    return MasterDao::SetPathUrl(imageUrl, MasterDao::KEY::m_coupon, MasterDao::SUB_KEY::image_file_name);
}
