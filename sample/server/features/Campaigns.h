// The campaigns and the gift box, as the home reply needs them.
#pragma once

#include "sample/server/core/Call.h"

// The campaigns of every title, by title id.
Object CampaignList(const Call& call);
// The start of the newest running campaign, for the menu's mark; empty with none.
std::string CampaignLatestDate(const Call& call);
// Puts coins or hearts in the gift box, newest first: `gift` is {kind ("coins" or "hearts"), amount, days to take it}.
void AddGift(Call& call, View gift, const std::string& from);
