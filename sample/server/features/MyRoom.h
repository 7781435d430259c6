// What other room features need of the room itself.
#pragma once

#include "sample/server/core/Call.h"
#include "sample/server/core/Document.h"

inline constexpr int kRoomKeyItems = 750'000;    // a room key for a character, sold for coins
inline constexpr int kRoomCharaItems = 760'000;  // a character opened with a key

// The reply's "myroom_data": the whole room, as every call that changes it answers.
Object MyRoomReply(Call& call);
// The reader may enter the room: a member, or within the trial.
bool MyRoomIsOpen(const Call& call);
// The trial's end, for the home's check of the reader: "myroom_trial_info" of its "home" block.
void AddMyRoomTrial(const Call& call, Field home);
// The messages waiting in the room, birthdays among them: "compel_message_info" of the same block.
void AddMyRoomMessages(const Call& call, Field home);

// A character's room in the catalogue; an unknown one fails the call.
View RoomCharacter(const Call& call, int charaId);
// What the reader keeps of a character: level, score, taps, messages and whether a key has opened him.
Field RoomKeeping(const Call& call, int charaId);
int RoomLevel(Field keeping);
// Whether the character may be chosen: open to all, or opened with a key.
bool IsRoomCharaOpen(const Call& call, View person);
// The message story waiting from him, or 0.
int RoomWaitingMessage(const Call& call, View person);

// An item of items.json (a discount set's outfit, dialogue, background or music) sold alone for coins.
bool IsRoomItem(const Call& call, int exchangeItemId);
Object GetRoomItem(Call& call);
Object BuyRoomItem(Call& call);
bool IsRoomKeyItem(int exchangeItemId);
Object GetRoomKeyItem(Call& call);
Object BuyRoomKey(Call& call);
