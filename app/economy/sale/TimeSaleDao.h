// The one story that the reader may buy for less until a deadline. The sale is kept until `Reset`.
#pragma once

#include <string>

#include "app/data/story/StoryDetailDao.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

/// A coupon that the sale's story takes. Every key of it must be there.
using CouponSaleCheckDto = CouponInfoDto;

struct TimeSaleDto {
    void Read(const Json& row);

    int gstoryId = 0;  // 0: no sale
    int titleId = 0;
    std::string timeSaleLimit, nowTime;
    std::string chapterName, gstoryName;
    bool isAutoViewFlag = false;  // shown on its own once already
};

class TimeSaleDao {
public:
    static TaskOf<bool> Using();
    /// Tells the server that the home screen has shown the sale on its own.
    static Task SendParametersRequest();
    static void Reset() { isDone = false; }

    static inline bool isDone = false;
    static inline TimeSaleDto timeSalaData;
    /// Kept from the last reply that carried a list of them.
    static inline std::vector<CouponSaleCheckDto> couponInfoList;
};
