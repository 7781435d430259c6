// The texts of the missions board.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char NoLimitedChallenge[] = "There are currently no Timed Missions available, but check back soon!";
inline constexpr char NoNormalChallenge[] = "There are currently no Missions available.";
inline constexpr char ChallengesNotLoaded[] = "The missions could not be loaded. Please open them again later.";
// The board uses the largest unit that reaches 1: with 1 day and 5 hours to go, the text is "1
// day(s) left".
inline constexpr char ChallengeLimitTimeDays[] = "{0} day(s) left";
inline constexpr char ChallengeLimitTimeHours[] = "{0} hour(s) left";
inline constexpr char ChallengeLimitTimeMinutes[] = "{0} minute(s) left";
inline constexpr char ClearChallengeCount[] = "Missions Completed: {0}";
inline constexpr char ChallengeClearDate[] = "Completed: {0}";
// The bracketed codes switch the colour before and after the inserted name, so {0} has to stay
// between them.
inline constexpr char ShowCharaSceneMessage[] = "[0E143A]Go to [ce5396]{0}[0E143A]’s story page?";
inline constexpr char ShowTitleSceneMessage[] = "[0E143A]Jump to \"[ce5396]{0}[0E143A]\"?";
// The second placeholder uses argument 0 again to choose the word: 1 gives "time", 3 gives
// "times".
inline constexpr char ChallengeRewardRemaining[] = "[ce5396]{0}[bcaf75] {0:time|times} left today";
inline constexpr char ChallengeRewardEnd[] = "[bcaf75]See you tomorrow!";
inline constexpr char ChallengeThanksPopupLabel[] = "Collect rewards!";

}  // namespace Message
