// The texts of the time sale.
#pragma once

namespace Message {

inline constexpr char TimedOutSaleLabel[] = "Sale has timed out.";
inline constexpr char StoryClearPopupMessage2[] = "      You have finished reading {0}";

}  // namespace Message
