// The texts of releasing a waiting chapter, after a chapter and from a story's page.
#pragma once

namespace Message {

// Holds the texts of the release popups, several of them templates filled by position, with colour
// tags in square brackets. The order of the placeholders is a contract with the callers: here {0}
// is the waiting time, which the countdown keeps rewriting as argument 0, and {1} is the chapter
// name.
inline constexpr char TimeRelease_Confirm_Popup[] =
    "[0E143A]You've finished the episode!\n\nYou can read [-][ce5396]{1}[-]\n[0E143A] in {0}.\n\nUse Coins to enjoy "
    "the "
    "story now without waiting.[-]";
inline constexpr char ReadNext[] = "Use Coins";
// {0} is the price and {1} the coins held. The part after the colon picks the word by the number:
// 1 gives "1 Coin", 5 gives "5 Coins".
inline constexpr char TimeRelease_LackPt[] =
    "You do not have enough Coins.\n\nNecessary Coins : {0} {0:Coin|Coins}\nCurrent   Coins : {1} {1:Coin|Coins}";
inline constexpr char TimeRelease_Confirm[] =
    "[0E143AFF]Would you like to use [CE5296FF]{0} {0:Coin|Coins}[0E143AFF] to read \n{1}?";
inline constexpr char TimeRelease_NotReread[] =
    "[CE5296FF]This is a Heartwoven story\nand cannot be reread without using Coins.";
inline constexpr char TimeRelease_AlreadyReleased[] = "This episode is unlocked.";
inline constexpr char SelectPay_Skip_Popup[] = "[ce5396]Uninterrupted Play";
inline constexpr char SelectPay_Skip_Message[] =
    "[0e1438]Would you like to read the story\nwithout interruption?\n*{0} {0:Coin|Coins} will be "
    "automatically\ndeducted every "
    "time you are moved to\na new episode.";
inline constexpr char SelectPay_Skip_Coution[] = "[0e1438]*Quitting the story will cause\nyour Settings to reset.";
inline constexpr char SelectPay_Skip_Later[] = "Later";
inline constexpr char LocalPushHeartwoven[] = "The next episode of your Heartwoven story is now available to read!";

}  // namespace Message
