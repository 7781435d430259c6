// The texts of the daily free, random free and reward story popups.
#pragma once

#include "app/core/Message.h"

namespace Message {

// The D2 fields pad to two digits, so the arguments 5, 3 and 9 give "Free after 05:03:09!".
// Whoever formats this has to pass hours, minutes and seconds in that order.
inline constexpr char CountDown[] = "Free after {0:D2}:{1:D2}:{2:D2}!";
inline constexpr char CharaGuide[] = "Characters";
inline constexpr char ReadStory[] = "Read a Main Story";
inline constexpr char AllCharaClearMessage[] = "All characters have already been purchased.";
inline constexpr char LocalPushDailyFree[] = "The secret door has opened. Go meet the man of your destiny!";
// The bracketed digits open a text colour and [-] ends it, so an edit has to keep the markup
// around the words it colours. [0E143A] is the navy that RandomFreePopup.cpp builds as kNavy.
inline constexpr char DailyFreeTutorialMessage1[] =
    "[0E143A]Destiny decides [-]who you will meet! Meet a new boyfriend [0E143A]every day![-]";
inline constexpr char DailyFreeTutorialMessage2[] = "[0E143A]Check out his profile[-] to learn more!";
inline constexpr char DailyFreeTutorialMessage3[] =
    "For [0E143A]24 hours only[-], you can read a sample story for your [0E143A]new boyfriend![-]";
inline constexpr char DailyFreeTutorialMessage4[] = "[0E143A]TAP here [-]\nto meet your next boyfriend!";
inline constexpr char OfferLoadFailed[] = "This offer could not be loaded.\nPlease try again later.";

inline constexpr char NextCharaCheckMessage[] =
    "[0E143AFF]You cannot return to this character after proceeding. OK?[-]";
inline constexpr char ChoiceUseHaert[] =
    "[CE5296FF]Wait {0:D2}:{1:D2}[0E143AFF] or use ♡ [0E143AFF] to meet your next boyfriend![-]";
// The word comes from the same argument as the number before it: 1 gives "1 hour" and 3 gives "3
// hours".
inline constexpr char HeartReductionTime[] = "[CE5296FF]Shorten waiting time by {0} {0:hour|hours} with ♡ x 1![-]";
// The balance line of the popup that opens a locked chapter. D1 writes at least one digit, so an
// empty balance still reads 0.
inline constexpr char NowHeart[] = "[FF0000FF](Current number of ♡ : {0:D1})[-]";
inline constexpr char SkipNextChara[] = "[000000]Use ♡ ×{0:D1}[-] to meet your next boyfriend.";
inline constexpr char NextChara[] = "Meet your next boyfriend.";
inline constexpr char NextCharaWaiting[] = "Please wait for a short time.";
inline constexpr char HeartLack[] = "Not enough ♡. Please try again after getting more.";
inline constexpr char DailyFreeErrorMessage[] =
    "All characters have already been purchased. Please wait for new characters to be added.";
inline constexpr char ExchangeHeart[] = "You used ♡ × {0:D1}. Go meet your next boyfriend!";
inline constexpr char DailyFreeTutorialMessage5[] =
    "Wait {0} {0:hour|hours}, or [0E143AFF] use ? to meet your new boyfriend![-]";
inline constexpr char OfferCallFailed[] = "The server could not be reached.\nPlease go back and look again.";

inline constexpr char AllStoryClearMessage[] = "All stories have already been purchased.";
inline constexpr char RandomFreePopupHeaderLabel[] = "Current FREE Episodes";
// The % sign is plain text and only the number is filled in: a discount of 30 gives "30% OFF after
// Free Episodes!". The offer popup shows it while the chapter is locked.
inline constexpr char RandomFreePopupAppealHeaderLabel[] = "{0}% OFF after Free Episodes!";
inline constexpr char RandamStoryReadLabel[] = "Read Now\n(FREE)";
// Goes through OfferCountDown::Write onto the lock's label; with 1 hour, 2 minutes and 3 seconds
// left, the second line reads 01:02:03.
inline constexpr char LockCountDown[] = "Free in\n{0:D2}:{1:D2}:{2:D2}";
inline constexpr char RandomFreeDiscounHeaderLabel[] = "Now Only";
inline constexpr char RandomFreeDiscounLabel[] = "{0}% OFF!";
// Number and word both follow the sale price: 1 gives "1 Coin", 50 gives "50 Coins".
inline constexpr char RandomFreeBuyStoryLabel[] = "Buy with\n{0} {0:Coin|Coins}";
inline constexpr char RandomFreeStoryLimitTimeLabel[] = "*{0:D2}:{1:D2}:{2:D2} left";
inline constexpr char RandomFreeStoryHaveLabel[] =
    "[0E143AFF]You already have this story.\nLet’s find you someone new!";

inline constexpr char UnlockConfirmLabel[] = "[0E143AFF]For {0}♥, you can read the\n next episode.\nContinue?";
inline constexpr char UnlockSuccessLabel[] = "Exchanged";
inline constexpr char UnlockFailedLabel[] = "Failed";
// Takes the price of another draw, reLotteryHeart, where UnlockConfirmLabel takes the price of the
// next chapter, unlockHeart.
inline constexpr char NextStoryExchangeLabel[] = "[0E143AFF]For {0}♥, you can meet a new man.\nHow's that sound?";
inline constexpr char ExchangeLabelOwn[] = "Current Coins: ";
// The balance line of the draw popup. It is worded like NowHeart but uses the filled heart, to
// match NextStoryExchangeLabel, which is shown with it.
inline constexpr char UserHaveHearts[] = "[FF0000FF](Current number of ♥ : {0:D1})[-]";

inline constexpr char RewardStoryPopupPlayInfo[] =
    "Watch clip to\nread for free?\n\n{0}\n\n*You can reread the story\nuntil 23:59 JST of the day of viewing.";
inline constexpr char RewardStoryPopupNoPlayMovie[] =
    "No clips currently available.\n\nPlease wait a while\nbefore trying again.";

inline constexpr char HomeRecommendPopupInfo[] = "Add stories you can't read right away to your TBR List!!";
inline constexpr char HomeRecommendPopupRead[] = "Read this";

}  // namespace Message
