// The texts of the debug menu, which only testers see. Its own texts are Japanese and are not translated.
#pragma once

namespace Message {

inline constexpr char LocalPushFifteenDaysLeft[] =
    "Don’t forget to get your beginner’s login bonus for special stories!";
inline constexpr char LocalPushTwentyDaysLeft[] =
    "Don’t forget to get your beginner’s login bonus for special stories!";

}  // namespace Message
