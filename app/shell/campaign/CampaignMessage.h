// The texts of the gift box and the campaign lists.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char CampaignBoxName[] = "Gift Box";
inline constexpr char CouponNewBalloon[] = "Get\n  Coupon here";
inline constexpr char CampaignCouponButton[] = "Current Coupons";
// Shown on the received items tab when the title history is empty.
inline constexpr char ReceiveItemNoDataLabel[] = "No Items available.\nCheck Campaigns to receive\nItems!";
inline constexpr char GiftNoDataLabel[] = "No Coins/Hearts available.";
// {0} takes the gift's last receive date in American style; the zone is fixed text, so the date
// has to be in that zone already.
inline constexpr char GiftGetLimitLabel[] = "Available until: {0} JST";
// Told when a receive call ends with STATUS_AMOUNT_LIMIT; the next text belongs to
// STATUS_TIME_LIMIT.
inline constexpr char NotAcquiredAmountLimitMessage[] = "Not acquired due to\namount limit reached.";
inline constexpr char NotAcquiredExceedTimeLimitMessage[] = "Not acquired due to\ntime limit exceeded on item.";
inline constexpr char CampaignNoDataLabel[] = "There are no gifts to obtain.";
inline constexpr char CampaignNearofEndSelectLabel[] = "List by date completed";
inline constexpr char CampaignNewArrivalSelectLabel[] = "Newest";

}  // namespace Message
