// The texts of the home screen's blocks.
#pragma once

#include "app/core/Message.h"

namespace Message {

// The hour and minute are padded to two digits, the first two numbers are not: 4, 5, 9 and 3 give
// "Until 4/5 09:03 JST".
inline constexpr char FreeStoryEndTime[] = "Until {0}/{1} {2:D2}:{3:D2} JST";
inline constexpr char FreeStoryRemainingNow[] = "Read now!";
// The number also picks the word: 1 gives "1 minute left", 5 gives "5 minutes left".
inline constexpr char FreeStoryRemainingMinutes[] = "{0} {0:minute|minutes} left";
inline constexpr char FreeStoryRemainingHour[] = "{0} {0:hour|hours} left";
// The heading of each month's grid in PastReleaseStoryContainer.
inline constexpr char NewReleaseMonth[] = "{0} Updates";

inline constexpr char RankingWeekTab[] = "Weekly Ranking";
inline constexpr char RankingMonthTab[] = "Monthly Ranking";
inline constexpr char RankingTitleTab[] = "Titles";
inline constexpr char RankingStoryTab[] = "Stories";
inline constexpr char RankingCharaTab[] = "Characters";
inline constexpr char RankingSortAverage[] = "Highest Rated";
inline constexpr char RankingSortCount[] = "Most Reviewed";
inline constexpr char RankingTitleText[] = "- {0} -";

// Stands on the read button of each card in HomeRecommendContainer.
inline constexpr char HomeRecommendPopupRead[] = "Read this";

inline constexpr char PrologueLabel[] = "Read the Prologue";
inline constexpr char FeatureTap[] = "TAP";

}  // namespace Message
