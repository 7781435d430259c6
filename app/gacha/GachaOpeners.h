// The ways into the gacha events from other features: an item's detail by its id alone, the room's bonus chance on
// leaving a scene, and a draw straight to its result.
#pragma once

#include <string>

#include "platform/core/Task.h"

/// An item's detail, loaded first. `releaseFlag` 1 marks it as the reader's; `isTrialMusic` offers a music sample;
/// `playingMusic` is the music to go back to when the sample ends.
void OpenItemDetail(int getItemId, int releaseFlag, bool isTrialMusic, std::string playingMusic);
/// For an exit from a gacha scene: true when it showed the room's bonus chance instead, and the exit must not happen
/// on this tap.
bool OfferBonusChanceInstead(int gachaSeriesId);
/// Draws without the play question and goes to the result; a draw that the server refuses is told, and leads back to
/// the start.
Task DrawAtOnce(int gachaId, int type, int playNumber);
