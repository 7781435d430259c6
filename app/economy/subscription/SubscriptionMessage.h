// The texts of the monthly passes: the shop's pass tab, the plan page and the bonus choice and its confirmations.
#pragma once

namespace Message {

// Being inline, each array is one object shared by the sources that include this header. The line
// breaks inside the texts are part of the layout, so a reworded text needs its breaks placed anew.
inline constexpr char ShopHowToSubscrive[] = "About the Monthly \nAccess Pass";
inline constexpr char ShopDescriptionSubscrive[] = "About Monthly Access";
inline constexpr char ShopButtonSubscribeHelp[] = "About Monthly\nAccess Pass";
inline constexpr char ShopSubscriptionSelectHead[] = "Custom Monthly Access Pass";
// PaintNewPlanRow gives this to the Caution label whole, bracketed prefix included and without
// Format, so a numbered slot added here would get no argument. "The price above" holds only while
// the label stands below the price.
inline constexpr char ShopSubscriptionNewPlanCaution[] =
    "[8D6DBF]*Note: There is no free trial/beginner's discount. The price above is what will be billed.\n*You can "
    "change the items you receive every month via the 'Monthly Access Pass' tab of the shop.";
inline constexpr char ShopMemberInfoOldHeader[] = "Regular Monthly Access Pass";
// The limit of 400 Coins is plain wording here, not a value filled in, so it does not follow a
// change of the rule elsewhere.
inline constexpr char ShopSubscriptionOldPlanCaution[] =
    "[8D6DBF]*Note: There is no free trial/beginner's discount. The price above is what will be billed.\n*Applicable "
    "for stories that cost 400 Coins or less. \nDoes not include stories that need Hearts, such as Heartwoven and VIP "
    "events.";
inline constexpr char ShopCourseAdmissionNew[] = "Custom Monthly Access Pass {0}";
inline constexpr char ShopCourseAdmissionOld[] = "Regular Monthly Access Pass {0}";
inline constexpr char ShopCourseAdmission[] = "Become a Monthly Access\nPass Holder {0}";
// ItemText passes the total of paid, free and bonus coins once, and both slots use it: the first
// prints the number, the second picks the word. 120 reads "120 coins", 1 reads "1 coin".
inline constexpr char ShopSubscriptionSelectItemPoint[] = "{0} {0:coin|coins}";
// Coins come first and hearts second, as ItemText passes them; 60 and 6 read "60 coins+6♥".
inline constexpr char ShopSubscriptionSelectItemHalf[] = "{0} {0:coin|coins}+{1}♥";
inline constexpr char ShopSubscriptionSelectItemHeart[] = "{0}♥";
// Argument 0 is the paid amount alone, and argument 1 is free plus bonus. A bonus of 100 paid, 15
// free and 5 bonus coins shows 100 and 20, which add up to the 120 of the item text.
inline constexpr char ShopSubscriptionSelectItemPointDetail[] =
    "*Purchased Coins: {0} {0:Coin|Coins}/Free Coins: {1} {1:Coin|Coins}";
inline constexpr char ShopSubscriptionSelectItemHalfDetail[] =
    "※Purchased Coins: {0} {0:Coin|Coins}/Free Coins: {1} {1:Coin|Coins}\n\u3000Purchased Hearts: {2} "
    "{2:Heart|Hearts}/Free Hearts: {3} {3:Heart|Hearts}";
inline constexpr char ShopSubscriptionSelectItemHeartDetail[] =
    "*Purchased Hearts: {0} {0:Heart|Hearts}/Free Hearts: {1} {1:Heart|Hearts}";
inline constexpr char ShopMemberInfoItemSelected[] = "Processing";
inline constexpr char ShopMemberInfoHeader[] = "Change Desired Items";
inline constexpr char ShopMemberInfoSelect[] = "▼Please choose the items you want to receive▼";
inline constexpr char ShopMemberInfoNewCaution[] =
    "[8D6DBF]*Change in items received will be reflected in-app the following month.\n*Changes may take time to "
    "finalize, so make sure to change your subscription type well before your next month begins.";
inline constexpr char ShopMemberInfoContinueCapiton[] = "Continue";
inline constexpr char ShopMemberInfoContinueMonth[] = "{0} {0:Month|Months}";
// Slots are numbered by argument, not by place: argument 0 is printed last. Passing 2024, 8, 22
// gives "8/22/2024", so a caller keeps the year first.
inline constexpr char ShopMemberInfoEndDate[] = "Next Update: {1}/{2}/{0} JST";
inline constexpr char ShopMemberInfoFreeStoryCaption[] = "Remaining Stories";
inline constexpr char ShopMemberInfoFreeStory[] = "{0} {0:Story|Stories}";
// The count is used twice, as number and for the word: 1 gives "1 unexchanged story", 3 gives "3
// unexchanged stories".
inline constexpr char ShopMemberInfoFreeStoryCautionLabel[] =
    "{0} unexchanged {0:story|stories} will expire with the next update.";
inline constexpr char ShopMemberInfoBirthdayCapiton[] = "Birthday";
// Same argument order as ShopMemberInfoEndDate, with the year as argument 0.
inline constexpr char ShopMemberInfoBirthday[] = "{1}/{2}/{0}";
inline constexpr char ShopMemberInfoNoBirthday[] = "Not Set";
// Adjacent literals join into one string, so each paragraph carries its own \n\n. The price is
// spelled out four times and is not a slot: a new price means editing all four, and the renewal
// example of 8/22 to 9/22 stands for a full month.
inline constexpr char ShopSubscribeMessage[] =
    "[888888]The Monthly Access Pass is a monthly subscription ($8.99 USD) that allows you to save big!\n\n"
    "◆Become a Member!\nTap the \"Become a Monthly Access Pass Holder\" button.\nYou'll be charged $8.99 USD and the "
    "Pass will be yours.\n\n"
    "◆Pricing/Subscription Period\n >Subscription period: A full month after purchase of subscription.\nEx: Acquired "
    "Pass on 8/22 > Subscription lasts until 9/22\n >Pricing: $8.99 USD\n\n"
    "◆Automatic Subscription Renewal\nYou will be charged for a full month ($8.99 USD) if you fail to unsubscribe 24 "
    "hours before the subscription is set to renew.\nTo unsubscribe and cancel your Monthly Access Pass, go to your "
    "Subscriptions page in Google Play and turn off the automatic renewal function.";

inline constexpr char ShopSubscriptionSelectTitle[] = "*You have not finished signing up yet*";
// The count of 3 matches the kinds in SubscriptionSelectInfo::Type; another kind would need this
// text and the caution below changed too.
inline constexpr char ShopSubscriptionSelectInfo[] =
    "Please select one of the following \n3 items to receive for your first month.";
inline constexpr char ShopSubscriptionSelectCaution[] =
    "*Immediately after your membership is finalized, one of the three items you choose will be instantly added to "
    "your account. \n*In the subsequent months after your subscription is renewed, you can change which items you "
    "wish to receive via the 'Monthly Access Pass' tab in the shop.";
inline constexpr char ShopSubscriptionSelectItemTap[] = "TAP";
inline constexpr char ShopSubscriptionSelectItemPointInfo[] = "Individual purchases \nEnjoy the stories you want♪";
inline constexpr char ShopSubscriptionSelectItemHalfInfo[] = "If you don't know what to choose, pick this one!";
inline constexpr char ShopSubscriptionSelectItemHeartInfo[] = "You can enjoy \nHeartwoven and VIP events♪";
inline constexpr char ShopSubscriptionConfirmLabel1[] = "Are you sure you would like to receive";
inline constexpr char ShopSubscriptionConfirmCaution[] = "*Yes. You will be brought to the purchase page.";
// The slot takes a kind's name, as in "'Half & Half Subscription type'". An empty name would leave
// the quotes and the rest standing.
inline constexpr char ShopSubscriptionConfirmTypeLabel[] = "'{0} Subscription type'";
// KindName and ChangeKindName both return these three names, so a new wording shows wherever
// either is used.
inline constexpr char ShopSubscriptionConfirmTypePoint[] = "Coins Only";
inline constexpr char ShopSubscriptionConfirmTypeHalf[] = "Half & Half";
inline constexpr char ShopSubscriptionConfirmTypeHeart[] = "Hearts Only";
// Three pieces of one question, with the old bonus between the first and second and the new one
// between the second and third. A translation with another word order has to fit these gaps.
inline constexpr char ShopSubscriptionChangeConfirmLabel1[] = "Would you like to change your received items from";
inline constexpr char ShopSubscriptionChangeConfirmLabel2[] = "to";
inline constexpr char ShopSubscriptionChangeConfirmLabel3[] = "？";
// Worded as done, so it is true only after the change has been recorded.
inline constexpr char ShopSubscriptionMessageSmallLabel[] = "The items you will receive have been changed.";

}  // namespace Message
