// The texts of the coupon list, a coupon's detail and the stories it covers.
#pragma once

namespace Message {

inline constexpr char CouponValidExpired[] = "Valid：Expired";
inline constexpr char CouponValidIndefinitely[] = "Valid：{0}/{1}/{2} - indefinitely";
inline constexpr char CouponValidPeriod[] = "Valid：{0}/{1}/{2} - {3}/{4}/{5}";
inline constexpr char CouponNoCoupon[] = "You have no coupons.";
inline constexpr char CouponSortByDate[] = "List by Date";
inline constexpr char CouponSortByExpiration[] = "List by Expiration";

inline constexpr char CouponTargetStories[] = "Check Applicable Stories";
inline constexpr char CouponTargetGacha[] = "Check VIP Room Events";
inline constexpr char CouponSeeMore[] = "See more";
inline constexpr char CouponSeeLess[] = "Close";
inline constexpr char CouponMainStories[] = "Main Stories";
inline constexpr char CouponSpecialStories[] = "Special Stories";
inline constexpr char CouponTicketLimit[] = "Expires in {0} {0:hour|hours} and {1} {1:minute|minutes}.";
inline constexpr char CouponTicketReading[] = "Story you're currently reading.";
inline constexpr char CouponTicketUseAndRead[] = "Use the ticket and read NOW♥";
inline constexpr char CouponTicketNext[] = "Next: {0}";
inline constexpr char CouponTicketOtherStory[] = "Want to try reading a different story?";
inline constexpr char CouponTicketFindStory[] = "First, find a story that fits you!";

inline constexpr char CouponSortRelease[] = "List by Release";
inline constexpr char CouponSortNewest[] = "List by Newest";
inline constexpr char CouponAllPurchased[] = "You've already purchased all applicable stories.";
inline constexpr char CouponNoStories[] = "There are no applicable stories available.";

inline constexpr char CouponHWGuide[] = "Please select a coupon.\n(Tap the picture for details.)";
inline constexpr char CouponHWConfirm[] = "Confirm";
inline constexpr char CouponHWQuit[] = "Quit";
inline constexpr char CouponHWUseSale[] =
    "Do you want to use {0}?\n\nHearts needed:♥{1}\nCurrent Hearts:♥{2}\n\n[ff0000]Discounts apply to [b]regular "
    "prices.[/b]\n[0e1438]*Coupons [u]don’t apply to sale prices[/u].";
inline constexpr char CouponHWUse[] = "Are you sure you want to use {0}?\n\nHearts Needed : {1}\nCurrent Hearts : {2}";

}  // namespace Message
