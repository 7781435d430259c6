// The reader's coupons that can unlock one story, and the exchange item that goes with them.
#pragma once

#include "app/data/story/StoryDetailDao.h"

class GetCouponListDao {
public:
    static void Reset() {
        isDone = false;
        getCouponList.clear();
        mExchangeGetItemId = 0;
    }
    /// Asks once until `Reset`; a call given up on asks again. The list is empty when there are none, and after a
    /// reply that could not be read.
    static Task Using(int gstoryId);

    /// The coupons of the last reply; read before a reply was taken in, it says so in the log.
    static const Rows<CouponInfoDto>& GetCouponList();
    static inline Rows<CouponInfoDto> getCouponList;
    static inline int mExchangeGetItemId = 0;
    /// A reply has been taken in, also one that could not be read.
    static inline bool isDone = false;
};
