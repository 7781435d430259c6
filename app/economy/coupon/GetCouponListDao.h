// The reader's coupons that fit one story, and the exchange item that they would be used on.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct CouponListEntry {
    void Read(const Json& row);

    int mGetItemId = 0;
    int couponType = 0;
    std::string name;
    int count = 0;
    std::string startDate, endDate, imageUrl;
};

class GetCouponListDao {
public:
    /// Takes {"m_gstory_id": id}. The list is empty when there is none, or the call failed.
    static Task Using(Json postDataMap);
    static void Reset();

    static inline std::vector<CouponListEntry> GetCouponList;
    static inline int mExchangeGetItemId = 0;
};
