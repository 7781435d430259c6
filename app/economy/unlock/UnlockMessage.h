// The texts of the popups that spend coins, passes and coupons.
#pragma once

#include "app/core/Message.h"

namespace Message {

// These names join the Message namespace of app/core/Message.h, so a new one must not clash with a
// name there. Being inline, each text is one object shared by the sources that include this
// header.
inline constexpr char ExchangeShort[] = "You do not have enough Coins. \nAdd more Coins?";
inline constexpr char ExchangeExchanged[] = "Exchanged.";
inline constexpr char NextFreePopupMessage[] = "[533B21]Continue[E878C0] to the next story for free?";
// The arguments print in reverse order: "Tickets" and 3 give "You got 3 Tickets".
inline constexpr char VoteTicketAcquiredLabel[] = "You got {1} {0}";
inline constexpr char VoteTicketComfirmMessage[] =
    "\n\n*You can view your History by tapping\nyour Votes on applicable Event pages.";

inline constexpr char ExchangeGstoryName[] = "Story title: {0}";
inline constexpr char ExchangeGstoryUseTicket[] = "Acquire with\nMonthly Access Pass";
inline constexpr char ExchangeGstoryUseTicketNew[] = "Obtain using\nthe Regular Monthly Access Pass";
inline constexpr char ExchangeGstoryUseTicketLimit[] = "You cannot read any more stories with your Pass this month.";
inline constexpr char ExchangeMessage[] = "Get with Monthly Access Pass?";
inline constexpr char ExchangeGstoryTicketCount[] = "Remaining stories: {0}";
inline constexpr char ExchangeGstoryUseTicketSuccess[] = "Story acquired. \nRemaining stories: {0}";
// Goes into the tap log, not onto the screen: route 2 and story 15 give "buy_route=2 :
// gstory_id=15" after the prefix.
inline constexpr char TapBuyRouteExchangeTicket[] = "BUY_ROUTE_EXCHANGE_TICKET : buy_route={0} : gstory_id={1}";
// One argument fills both places, and the second picks the word by number: "1 Heart", "3 Hearts".
inline constexpr char ExchangeAllChoiceMessage[] = "Unlock all story choices for\n{0} {0:Heart|Hearts}.";
inline constexpr char ExchangeAllChoiceDetailMessage[] =
    "*After unlocking, you'll be able to read them over and over at any time.\n*Your Love Meter will no longer be "
    "affected by Hearts, so you can choose just as you would with a regular Coin story.";
// The maximum comes first, then the number owned; both are numbers, so a swap would go unnoticed.
inline constexpr char ExchangeCouponCountMessage[] =
    "How many coupons would\nyou like to use?\nMaximum: {0}\nCurrently owned: {1}";
inline constexpr char ExchangeAllCoiceComplete[] = "Exchanged.\n\nCurrent Hearts: {0} {0:Heart|Hearts}";
inline constexpr char ExchangeHeartShort[] = "You do not have enough Hearts.";
inline constexpr char CouponGuideMessage[] = "Please select a coupon.\n(Tap the picture for details.)";
inline constexpr char CouponCountNumber[] = "×{0}";
// Takes six arguments, three for each date in printed order; CouponNoLimitDate takes only the
// first three.
inline constexpr char CouponLimitDate[] = "Valid: {0}/{1}/{2} - {3}/{4}/{5}";
inline constexpr char CouponNoLimitDate[] = "Valid: {0}/{1}/{2} - Indefinite";
inline constexpr char CouponDecide[] = "Confirm";
inline constexpr char CouponCancel[] = "Quit";
inline constexpr char CouponNotSelect[] = "You haven't selected a coupon.";
// Takes the price before the discount, not the current one: 5 gives "(5 coins)".
inline constexpr char CouponAttentionMessage[] = "Discounted from original price ({0} {0:coin|coins})";

}  // namespace Message
