// The texts of the shop, its popups and the spending histories.
#pragma once

#include "app/core/Message.h"

namespace Message {

// The number in {0} also picks the word after it: 1 gives "1 Coin" and 30 gives "30 Coins".
// PackName in ShopPackTab fills this with the pack's "name" field, read as text.
inline constexpr char ShopPt[] = "{0} {0:Coin|Coins}";
inline constexpr char HeartUnit[] = "{0} {0:Heart|Hearts}";  // a number of hearts with its unit
inline constexpr char HeartSymbol[] = "♥×";
inline constexpr char ShopPlusPoint[] = "+{0} {0:Coin|Coins}";
// The sign is part of the text, so the amount has to be passed as a positive number: 30 gives "-30
// Coins".
inline constexpr char ShopMinusPoint[] = "-{0} {0:Coin|Coins}";
inline constexpr char ShopPlusHeart[] = "+{0} {0:Heart|Hearts}";
inline constexpr char ShopMinusHeart[] = "-{0} {0:Heart|Hearts}";
inline constexpr char ShopFreePoint[] = "Free";  // then "+30 Coins", with no blank between
// Ends its own line, so that the free amount which SetFreeLabel adds comes underneath: a limit of
// 3 with 60 free coins reads "3 times left" and below it "Free+60 Coins".
inline constexpr char ShopSaleLimitCount[] = "[b]{0} {0:time|times}[/b] left\n";
inline constexpr char ShopBonusItemAddNumber[] = "+{0}";
// The first bracketed colour tints the count alone; the second sets the colour of the words after
// it.
inline constexpr char ShopBonusItemCount[] = "[ce5296][b]{0}[/b][0e143a] {0:time|times} left";
inline constexpr char ShopBonusItemNote[] = "*Bonus Votes can only be used in certain Events.";
inline constexpr char ShopBeginnerItemTimeLabel[] = "1 time only!";
// Filled with whole days, so an offer with 2 days and 5 hours to go reads "2 day(s) left". Under
// one day, ShopPackTab changes to ShopLimitedItemCountDownHour.
inline constexpr char ShopLimitedItemCountDownDate[] = "{0} day(s) left";
// ShopPackTab passes the three parts as text already padded to two digits, so 5 hours, 7 minutes
// and 9 seconds read "05:07:09 left".
inline constexpr char ShopLimitedItemCountDownHour[] = "{0:D2}:{1:D2}:{2:D2} left";
inline constexpr char ShopLoginBonusSetDetial[] = "Set Details";
inline constexpr char ShopHowToPoint[] = "What are Coins?";
inline constexpr char ShopHowToHeart[] = "What are Hearts?";
inline constexpr char ShopButtonTorihikiHou[] = "Notice on Specified Commercial Transactions";
inline constexpr char ShopButtonKessaiHou[] = "Notice on the Payment Services Act";
inline constexpr char ShopUnlimitedTicket[] = "{0}\n({1}h)";
inline constexpr char ShopUnlimitedTicketOverFlow[] = "{0} ({1}h)";
inline constexpr char ShopUnlimitedTicketInfo[] = "Details";
inline constexpr char ShopHowToUnlimitedTicket[] = "What's Unlimited\nReading Time?";
inline constexpr char ShopPriceExc[] = "exc";
inline constexpr char ShopPurchaseUnavailable[] =
    "Purchases cannot be made in this version of the app.\nNothing has been charged.";

inline constexpr char ShopTabSubscrive[] = "Monthly\nAccess Pass";
inline constexpr char ShopTabPoint[] = "Purchase\nCoins";
inline constexpr char ShopTabHeart[] = "Purchase \nHearts";
inline constexpr char ShopTabUnlimitedTicket[] = "Unlimited Reading Time";
inline constexpr char ShopTabNewSubscribeHistory[] = "Regular Monthly Access \nPass History";
inline constexpr char ShopTabSubscribeHistory[] = "Access Pass\nHistory";
inline constexpr char ShopTabHistory[] = "Coin \nHistory";
inline constexpr char ShopTabHeartHistory[] = "Heart \nHistory";
inline constexpr char ShopTabUnlimitedTicketHistory[] = "Unlimited Reading Time History";
inline constexpr char ShopHeaderTabShop[] = "Shop";
inline constexpr char ShopHeaderTabHistory[] = "History";
inline constexpr char NoHistory[] = "No history available";

inline constexpr char ShopHeaderFree[] = "(Free Coins: {0})";
inline constexpr char ShopHeaderHeartFree[] = "(Free Hearts: {0})";
inline constexpr char ShopHeaderInvalidDate[] = " Nearest Expiration Date: ";
inline constexpr char ShopHeaderSubscribeStatus[] = "Monthly Access Pass Status";
inline constexpr char ShopHeaderSubscribeNone[] = "No Monthly Acc. Pass";
inline constexpr char ShopHeaderSubscribe[] = "Mon. Acc. Pass Holder";
inline constexpr char ShopHeaderSubscribeStory[] = "(Remaining Stories: {0})";
inline constexpr char ShopHeaderNoUnlimitedTicket[] = "Unlimited Reading Time Unpurchased";
inline constexpr char ShopHeaderUnlimitedTicket[] = "Unlimited Reading Time";
// Each part is padded to two digits: 2 hours, 3 minutes and 4 seconds read "(02:03:04 left)".
inline constexpr char ShopHeaderUnlimitedTicketTime[] = "({0:D2}:{1:D2}:{2:D2} left)";
// The time zone is written into the text, so the date filled in must already be in Japan time.
inline constexpr char ShopSubscribeEndDate[] = "Next Update: {0} JST";
inline constexpr char ShopSubscriptionNewPlanMember[] = "You are now a Custom Monthly Access Pass Holder";
inline constexpr char ShopSubscriptionNewPlanNoMember[] = "Custom Pass Membership";
inline constexpr char ShopSubscriptionOldPlanMember[] = "You are now a Regular Monthly Access Pass Holder";
inline constexpr char ShopSubscriptionOldPlanNoMember[] = "Regular Pass Membership";
// The hour is fixed in the text; {0} gives the day and {1} what expires. ShopInvalidDouble names
// two things that lapse at the same moment.
inline constexpr char ShopInvalid[] = "On {0} 3:00 {1} will expire.";
inline constexpr char ShopInvalidDouble[] = "On {0} 3:00 {1}・{2} will expire.";
// The colour before "change" stresses that word alone, and the first colour is set again after it
// for the rest of the sentence.
inline constexpr char TutorialMessage8[] = "[0e1438]Here, you can [ce5396]change[0e1438]\nand select!";
inline constexpr char TutorialMessage17[] =
    "[0e1438]With [ce5396]Unlimited Reading Time[0e1438],\nevery story on sale is yours\nto read until the time runs "
    "out.";
inline constexpr char TutorialMessage18[] = "[0e1438]Check here for details\non Unlimited Reading Time!";

}  // namespace Message
