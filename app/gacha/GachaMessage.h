// The texts of the gacha events: the list, an event's page, plays, the draw, the result, unlocking and the item list.
#pragma once

namespace Message {

// The four scenes share one word but have a constant each, so one title can change without the
// others.
inline constexpr char GachaEventListSceneName[] = "Event";
inline constexpr char GachaEventTopSceneName[] = "Event";
inline constexpr char GachaEventResultSceneName[] = "Event";
inline constexpr char GachaEventItemListSceneName[] = "Event";
inline constexpr char GachaEventListBackButton[] = "Back";
inline constexpr char GachaEventListTabActive[] = "On Now!";
inline constexpr char GachaEventListTabBackNumber[] = "Past Events";
// A failed GachaEventListDao::Using keeps no list, so an empty list alone cannot decide between
// this text and GachaEventListFailed; the result of the call has to.
inline constexpr char GachaEventListEmptyLabel[] = "There are currently no Events running.";
inline constexpr char GachaEventListFailed[] = "The events could not be loaded.";
// The number is used twice: once printed, once to choose between the singular before the bar and
// the plural after it. 1 gives "1 Coin", 5 gives "5 Coins".
inline constexpr char GachaEventListReleasePoint[] = "{0} {0:Coin|Coins}";
inline constexpr char GachaEventListGachaEnd[] = "Event finished.";
// D2 pads to two digits, here in the last two fields alone: 4, 5, 9 and 7 give "Available until
// 4/5 09:07".
inline constexpr char GachaEventListEndDate[] = "Available until {0}/{1} {2:D2}:{3:D2}";

inline constexpr char GachaEventBackButton[] = "Back";
inline constexpr char GachaEventGoRoomButton[] = "Room";
// Pads the second field too, unlike GachaEventListEndDate: 4, 5, 9 and 7 give "Available until
// 4/05 09:07".
inline constexpr char GachaEventEndDate[] = "Available until {0}/{1:D2} {2:D2}:{3:D2}";
inline constexpr char GachaEventItemInfoButton[] = "Prize\nList";
inline constexpr char GachaEventItemCompleteInfo[] = "Completion Status";
// Holds the slash and the number after it, such as "/20"; the number before the slash has to be
// shown separately.
inline constexpr char GachaEventItemCompleteNumber[] = "/{0}";
inline constexpr char GachaEventGetItemList[] = "Prizes\nAcquired";
inline constexpr char GachaEventReleaseGachaPoint[] = "{0} {0:Coin|Coins}";
inline constexpr char GachaEventGachaEnd[] = "The Event\nhas concluded.";
inline constexpr char GachaEventGachaOnlyMember[] = "Participation limited to Monthly Access Pass members.";
// The bracketed codes are colour markup, one for the heart and one for the count after it. A label
// that does not read such markup would show them as plain text.
inline constexpr char GachaEventGachaUseHeart[] = "[ce5396]♡[0e1438] × {0}";
// The argument is the whole text, so any unit or wording has to be in the argument or beside the
// label.
inline constexpr char GachaEventDiscountFreePlay[] = "{0}";
inline constexpr char GachaEventCouponBalloon[] = "Coupons Valid";
inline constexpr char GachaEventNoMultiGacha[] = "Send multiple hearts when you have more than two.";
inline constexpr char GachaEventMultiGachaNumber[] = "{0}";
inline constexpr char GachaEventMultiGachaRare[] = "{0}";
inline constexpr char CouponExchangeMessage[] = "Would you like to use a coupon?";
// The required number comes first and the reader's own second: 30 and 12 mean that 30 are needed
// and 12 are held. Both are plain numbers, so swapped arguments would still format without
// complaint.
inline constexpr char GachaEventLackHeart[] =
    "You do not have enough Hearts.\nWould you like to add more？\n\nRequired Hearts：  {0}\nCurrent Hearts：  {1}";
inline constexpr char GachaEventSpecialDeal[] = "Special Deal!";

inline constexpr char GachaEventPlayLabel[] = "Offer Hearts?";
// Takes the balance before the play, then the one after it: with 10 hearts and a play that costs
// 3, "Current Hearts：10 > 7".
inline constexpr char GachaEventUseHeart[] = "Current Hearts：{0} > {1}";
inline constexpr char GachaEventSkipLabel[] = "Skip animation";
inline constexpr char GachaEventPlayCouponLabel[] = "{0} Coupon(s) will be used.\nOK?";
// Before and after in the same order as GachaEventUseHeart, but counted in coupons.
inline constexpr char GachaEventUseCoupon[] = "Coupons: {0} ▶ {1}";
inline constexpr char GachaPlayExchangeLackHeart[] = "You don't have enough Hearts.";
inline constexpr char GachaPlayExchangeEventOver[] = "The Event has concluded.";
inline constexpr char GachaPlayExchangeAlreadyComplete[] = "You've completed this Event.";
inline constexpr char GachaPlayExchangeImpossible[] = "An error has occurred";
inline constexpr char GachaPlayExchangeNoReply[] = "The offering could not be completed.\nPlease try again.";

inline constexpr char GachaEventAttention[] = "Access the following from Received Gifts!";
inline constexpr char GachaPlayTapHeart[] = "Choose a heart";

inline constexpr char GachaEventReleaseCaption[] = "The Event has concluded.\nYou need more Coins to access.";
// Adjacent literals are joined with nothing between them, so the space at the end of a piece is
// what keeps "offering Hearts" and "will be" apart.
inline constexpr char GachaEventReleaseNote[] =
    "*Simple unlocking an Event will not earn you event prizes.\nYou can earn a random event prize by offering "
    "Hearts.\n*If you have not made a free Offering of Hearts while the Event was originally running, then you will "
    "be able to make one free offering after unlocking.";
inline constexpr char GachaEventReleaseNote2[] = "※There is a chance this Event could re-open.";
inline constexpr char GachaEventReleaseUserPoint[] = "Current Coins：{0}";
inline constexpr char GachaEventReleasePoint[] = "{0} {0:Coin|Coins}";
// Same argument order as GachaEventLackHeart: what is needed, then what the reader has.
inline constexpr char GachaEventReleaseLackPoint[] =
    "You do not have enough Coins.\nWould you like to add more？\n\nCoins needed：  {0}\nCurrent Coins：  {1}";
inline constexpr char GachaReleaseTitleCaption[] = "Unlock\n\"{0}\"\n?";
inline constexpr char GachaReleasePoint[] = "Current Coins：{0} > {1}";
inline constexpr char GachaReleaseHeader[] = "Confirm Purchase";
inline constexpr char GachaReleaseSuccess[] = "\"{0}\"\nUnlocked";
inline constexpr char GachaReleaseGoEventTop[] = "Event Page";
inline constexpr char GachaReleaseFailed[] = "You do not have enough Coins.";
inline constexpr char GachaReleaseImpossible[] = "An error has occurred";

inline constexpr char CouponGuideMessage[] = "Please select a coupon.\n(Tap the picture for details.)";
inline constexpr char CouponCountNumber[] = "×{0}";
// Takes the three parts of a start date and no end. CouponLimitDate takes six, the start's three
// before the end's three, so the choice between them depends on whether the coupon has an end
// date.
inline constexpr char CouponNoLimitDate[] = "Valid: {0}/{1}/{2} - Indefinite";
inline constexpr char CouponLimitDate[] = "Valid: {0}/{1}/{2} - {3}/{4}/{5}";
inline constexpr char CouponDecide[] = "Confirm";
inline constexpr char CouponCancel[] = "Quit";
inline constexpr char CouponNotSelect[] = "You haven't selected a coupon.";

inline constexpr char GachaItemListIllust[] = "Illustration";
inline constexpr char GachaItemListList[] = "Prizes";
inline constexpr char GachaItemListOdds[] = "Chances of each rank";
// GachaEventItemListDao empties its list when a call fails, but a reply that carries no list
// leaves it empty too, with the call reported as a success.
inline constexpr char GachaItemListEmpty[] = "The prizes could not be loaded.";

}  // namespace Message
