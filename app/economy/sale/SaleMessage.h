// The texts of the time sale.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char TimeSaleTitleLabel[] = "Limited Time Sale!";
inline constexpr char TimeSaleEndLabel[] = "Sale ends in...";
inline constexpr char TimeSaleCautionLabel1st[] = "*This is a ONE TIME ONLY offer.";
inline constexpr char TimeSaleCautionLabel2nd[] =
    "Sale will not reappear if you read previous story again.\n*Price will return to normal once countdown concludes.";
inline constexpr char TimeSaleCautionLabel3rd[] = "Sale will not reappear if you read previous story again.";
inline constexpr char TimedOutSaleLabel[] = "Sale has timed out.";
inline constexpr char TimeSaleLabelPurchase[] = "Purchase";
inline constexpr char CouponStoryBalloon[] = "Coupons Valid";

}  // namespace Message
