// The free offers: a character a day, a story drawn at random, and chapters opened by a video.
#pragma once

#include "sample/server/core/Call.h"

// Exchange items of chapters that a video opens for the rest of the day.
constexpr int kRewardItems = 300'000;

// The item of a chapter that a video opens; 0 for any other.
int RewardItemOf(const Call& call, const Chapter& chapter);
// The name of a video's reward, for an item at or above `kRewardItems`.
std::string RewardItemName(const Call& call, int itemId);

// Buys the drawn story at its sale price while the sale lasts.
Object BuyRandomFreeStory(Call& call);

// The offers' entries of the home reply.
void AddOffersToHome(const Call& call, Field home);
