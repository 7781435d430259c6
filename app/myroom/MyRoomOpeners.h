// The ways into the character's room from other features: the bonus chance after a draw, the closet, the character
// list, buying a closet item, and the music the room plays.
#pragma once

#include <string>

#include "app/core/SessionDataKey.h"

/// Offers a monthly pass after a play of this gacha series.
void OpenBonusChance(int gachaSeriesId);
/// Pushes the closet of this character and opens it on that tab (`DEFAULT`: the one last shown).
void OpenCloset(int charaId, MyRoomClosetTab tab);
/// The characters, with their keys.
void OpenCharaList();
/// Confirms buying a closet item for coins; `bundleId` names its discount set, which it offers, or is 0.
void OpenClosetItemPurchase(int point, int exchangeGetItemId, const std::string& itemName, const std::string& imagePath,
                            MyRoomClosetTab tab, int bundleId);
/// The music the room plays, as the last reply set it; empty before one has.
const std::string& RoomMusic();
