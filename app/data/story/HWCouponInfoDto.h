// A coupon that takes hearts off the price of a choice.
#pragma once

#include "platform/data/Json.h"

struct HWCouponInfoDto {
    void Read(const Json& row);
    std::string ImageUrl() const;

    int mGetItemId = 0;
    int couponType = 0;
    std::string name;
    int count = 0;
    std::string startDate;  // the moment of reading, for a coupon that has none
    std::string endDate;
    std::string imageUrl;  // a file name; the method gives the address
    int discountPoint = 0;
};
