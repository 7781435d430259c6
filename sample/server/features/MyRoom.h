// The rooms of catalogue/myroom.json, as the calls beside the room's own need them.
#pragma once

#include "sample/server/core/Call.h"

inline constexpr int kRoomItems = 700'000;       // an outfit, dialogue, background or music of items.json
inline constexpr int kRoomKeyItems = 750'000;    // a room key for a character, sold for coins
inline constexpr int kRoomCharaItems = 760'000;  // a character opened with a key

// A character's room in the catalogue; an unknown one fails the call.
View RoomCharacter(const Call& call, int charaId);
// What the reader keeps of a character: level, score, taps, messages and whether a key has opened him.
Field RoomKeeping(const Call& call, int charaId);
int RoomLevel(Field keeping);
// Whether the character may be chosen: open to all, or opened with a key.
bool IsRoomCharaOpen(const Call& call, View person);
// The message story waiting from him, or 0.
int RoomWaitingMessage(const Call& call, View person);

bool IsRoomItem(int exchangeItemId);
Object GetRoomItem(Call& call);
Object BuyRoomItem(Call& call);
bool IsRoomKeyItem(int exchangeItemId);
Object GetRoomKeyItem(Call& call);
Object BuyRoomKey(Call& call);
