// The texts of the loading scene and the play scenes.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char FileLoadError[] = "Unable to load file.\nReturn to the previous screen.";
// Says that the connection failed and that the reader is taken back to the title, where
// `FileLoadError` speaks of the previous screen.
inline constexpr char VerticalScriptError[] = "通信に失敗しました。\nタイトルに戻ります。";
inline constexpr char ChatStoryRestart[] = "Continue from where you left off?";

inline constexpr char CouponExchangeMessage[] = "Would you like to use a coupon?";
// {0} is the price and {1} what the reader has; swapped arguments would still format without
// complaint.
inline constexpr char SelectPay_Error_LackPt[] =
    "You don't have enough Hearts.\nAdd more?\n\nHearts Needed: {0}\nCurrent Hearts: {1}";
// The arguments do not come in reading order: {0} is the ending's name, {1} the points, used once
// as a number and once to choose the word, as in "1 pt" and "5 pts".
inline constexpr char SelectPay_HeartEnd_Message[] = "{1} {1:pt|pts} remaining until {0}";
inline constexpr char SelectPay_Tutorial_Discription[] =
    "These special selections require Hearts, and may lead to scintillating & exciting outcomes!";
inline constexpr char SelectPay_Tutorial_Score[] =
    "The amount of hearts needed to reach the special ending is displayed here.\nYou'll definitely want that special, "
    "spicy ending!";
inline constexpr char SelectPay_Tutorial_AddHeart[] = "We'll give you Hearts, so try it out!";

}  // namespace Message
