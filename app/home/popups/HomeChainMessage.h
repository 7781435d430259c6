// The texts of the bonuses, the popups at the start of the home screen, its panels and the first launch.
#pragma once

#include "app/core/Message.h"

namespace Message {

// Each text is inline, so this header can be included by several source files and still define a
// single array.
inline constexpr char LocalPushRemindBeginnerBonus[] =
    "❤Read stories for FREE❤ Only available now while the Beginner Login Bonus is on!";
// The 60 days are plain words, not a placeholder, so another span means another text.
inline constexpr char LocalPushComeBack[] =
    "Limited Time Offer! To those away for 60 days or more,\nrekindle your love with a free Coins gift!";
inline constexpr char LocalPushRemindComeBack[] =
    "More to receive! Stories, Coupons, and much more!\nWe're bringing you a special login bonus!";

// With "Leo" and 5 this reads "Leo's Affection Pts.(5)".
inline constexpr char ScoreClearLabel[] = "{0}'s Affection Pts.({1})";
// The placeholders go by number, not by place: {1} stands first, yet the points are still passed
// second, after the story's name.
inline constexpr char ScoreClearCaption[] = "Your Pts. went up by ({1})\nafter reading \"{0}\"";
inline constexpr char ScoreClearStatus[] = "Story Completed";
inline constexpr char TapReadNextStoryFromHome[] = "TAP_READ_NEXT_STORY_HOME : gstory_id={0}";

inline constexpr char TutorialMessage4[] = "Search for a story";
inline constexpr char TutorialMessage13[] = "Read for free";
inline constexpr char TutorialMessage15[] =
    "Here are some of our most popular titles!\nPick a title you like and read the Prologue!";
inline constexpr char TutorialMessage21[] =
    "Welcome to Amberwick!\nSelect the title you were playing and go fall in love!";
inline constexpr char TutorialMessage27[] = "Details";
inline constexpr char TapTitleRecommend[] = "TITLE_RECOMMEND : title_id={0}";
// Only the ending differs from the text above, which keeps the two kinds of tap apart.
inline constexpr char TapTitleRecommendWebView[] = "TITLE_RECOMMEND : title_id={0} : WebView";

}  // namespace Message
