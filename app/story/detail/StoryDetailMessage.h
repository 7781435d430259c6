// The texts of a story's read and buy buttons, its chapters and its first-time hints.
#pragma once

#include "app/core/Message.h"  // the review cards' texts

namespace Message {

// Same words as ReadTrial but for another button: this one starts StartPlayLimitFirstStory, which
// may ask before giving up a chapter in line, while ReadTrial's tap comes from the chapter list.
inline constexpr char ReadFirst[] = "Read a Sample";
inline constexpr char ReadTrial[] = "Read a Sample";
// Wins over ReadAllFree when both fit: SetReadButton asks for a running ticket first.
inline constexpr char ReadUnlimited[] = "Unlimited Reading Time";
inline constexpr char ReadAllFree[] = "Read whole story for free";
inline constexpr char StoryBundle[] = "Purchase Discount Sets";
inline constexpr char AllChoiceLabel[] = "Full unlock";
// Both placeholders read the same single argument, the second choosing the word by number: 1 gives
// "1 Coin", 300 gives "300 Coins". ShowPrice also uses it for the price before a sale.
inline constexpr char PurchaseStory[] = "{0} {0:Coin|Coins}";
// {0} takes the title's colour tag, not a visible word, and [-] ends that colour, so the two
// belong together.
inline constexpr char StoryRelease[] = "{0}Now Available![-]";
// Takes the colour tag first and the time left second, the order in which ShowWait hands them to
// the countdown.
inline constexpr char StoryRemaining[] = "{0}Remaining: {1}[-]";
inline constexpr char StoryDownload[] = "Download\n Story";
inline constexpr char ReStoryDownload[] = "Downloaded. \n(Redownload)";
inline constexpr char HeartwovenSaleBalloon[] = "{0}% OFF";
inline constexpr char HeartwovenCoupon[] = "Heart Coupons\nValid";
inline constexpr char CheckReview[] = "Comments({0})";

inline constexpr char ReviewSeeMoreLabel[] = "See more >";

inline constexpr char GiftRemind[] = "Would you like to gift\n\"{0}\"\nto a friend?";
inline constexpr char BulkDownloadComp[] = "Download \ncomplete";
inline constexpr char BulkDownloadEmpty[] = "There is nothing to download for this story yet.";

inline constexpr char FreeChapter[] = "Free";
inline constexpr char PointChapter[] = "{0} {0:Coin|Coins}";
inline constexpr char PurchaseChapter[] = "Purchased";
inline constexpr char SecretStoryTabLabel[] = "Secret Story";
inline constexpr char RewardChapter[] = "Free after viewing clip";
inline constexpr char EndSetPoint[] = "Ending Set \n{0} {0:Coin|Coins}";
inline constexpr char VerticalStoryEndSetPoint[] = "All Futures\n{0} {0:Coin|Coins}";
inline constexpr char EndHelpLabel[] = "What's the \"Ending Set\"";
inline constexpr char VerticalStoryEndHelpLabel[] = "What's the \"All Futures\"";
inline constexpr char HeartwovenEndHelpLabel[] = "What is Heartwoven?";

inline constexpr char TutorialMessage1[] = "Read the summary";
inline constexpr char TutorialMessage2[] =
    "[ce5396]Find one you like? \nThe first episode [ce5396]is free[0e1438]\n, so go ahead! Try it out.";
inline constexpr char PlayLimitTutorialMessage1[] =
    "Welcome to Heartwoven!\nThese are stories you can read start to finish for FREE!\nUse Hearts♡ to unlock super "
    "special segments of the story!";
inline constexpr char PlayLimitTutorialMessage2[] = "Let's give it a whirl!";
// Shown only while a chapter is being waited for, when the timer it speaks of is on the page.
inline constexpr char PlayLimitTutorialMessage3[] =
    "Once the timer counts down, the next episode will unlock.\n\n*You cannot go back to replay episodes you have "
    "already read.";

// The notice before a chapter that no longer moves the love meter.
inline constexpr char ScoreNoticeHeader[] = "[u]Note![/u]";
// StoryActions opens the notice for a choice story the reader owns when the picked chapter lies
// before the scored one: with chapter 5 scored, picking 3 brings it up. Picking chapter 1 does
// not, in line with the advice to reread Episode 1.
inline constexpr char ScoreNoticeMessage[] =
    "Even if you keep reading,\nthe Love Meter won't change. \n\nTo adjust the Love Meter\nand unlock the alternate "
    "ending,\nyou'll need to reread Episode 1 again.";
inline constexpr char ScoreNoticeRead[] = "Read on";
// Expects three values in this order: route, story, scenario.
inline constexpr char TapBuyRouteStartStory[] =
    "BUY_ROUTE_START_STORY : buy_route={0} : gstory_id={1}, scenario_id={2}";

}  // namespace Message
