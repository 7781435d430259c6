// The profile icons that are sold for coins, as exchange items.
#pragma once

#include "sample/server/core/Call.h"
#include "sample/server/core/Document.h"

inline constexpr int kIconItems = 800'000;  // below the bundles, above the rewards

bool IsIconItem(int exchangeItemId);
// The picture of the reader's chosen icon on the content host, and its id; 0 and "UNKNOWN" for none.
std::pair<int, std::string> ChosenIcon(const Call& call);
// The marks of icons not yet looked at, for the home's check of the reader: "profile_image_badge_flag" for one owned,
// "profile_image_balloon_flag" for one on offer.
void AddProfileMarks(const Call& call, Field home);
Object GetIconItem(Call& call);
Object BuyIcon(Call& call);
