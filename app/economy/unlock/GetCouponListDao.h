// The reader's coupons that can unlock one story, and the exchange item that goes with them.
#pragma once

#include "app/data/story/StoryDetailDao.h"

class GetCouponListDao {
public:
    static void Reset() {
        GetCouponList.clear();
        mExchangeGetItemId = 0;
    }
    /// The list is empty when there are none, and after a call that failed.
    static Task Using(int gstoryId);

    static inline Rows<CouponInfoDto> GetCouponList;
    static inline int mExchangeGetItemId = 0;
};
