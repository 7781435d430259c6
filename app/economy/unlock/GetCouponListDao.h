// The reader's coupons that can unlock one story, and the exchange item that goes with them.
#pragma once

#include "app/data/Row.h"
#include "platform/core/Task.h"

/// One coupon that the reader holds for the story, as the list sends it.
struct GetCouponListDto {
    void Read(const Json& row);

    int mGetItemId = 0;
    int couponType = 0;
    std::string name;
    int count = 0;
    std::string startDate, endDate;
    std::string imageUrl;  // as sent
};

class GetCouponListDao {
public:
    /// Lets the next `Using` ask again; the last answer stays until then.
    static void Reset() { isDone = false; }
    /// Asks once until `Reset`; a call given up on asks again. The list is empty when there are none, and after a
    /// reply that could not be read.
    static Task Using(int gstoryId);

    /// The coupons of the last reply; read before a reply was taken in, it says so in the log.
    static const Rows<GetCouponListDto>& GetCouponList();
    static inline Rows<GetCouponListDto> getCouponList;
    static inline int mExchangeGetItemId = 0;
    /// A reply has been taken in, also one that could not be read.
    static inline bool isDone = false;
};
