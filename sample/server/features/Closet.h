// The closets of the rooms and their candies: what a character wears, says, stands in and plays, what the reader owns
// and has bought of it, and the candies and clips that end his break.
#pragma once

#include <optional>

#include "sample/server/core/Call.h"
#include "sample/server/core/Document.h"

inline constexpr int kClosetItems = 720'000;    // an item's exchange id is this and its id; below the icons
inline constexpr int kClosetDetails = 740'000;  // its get-item id, for its detail

bool IsClosetItem(const Call& call, int exchangeItemId);
Object GetClosetItem(Call& call);
// A retried purchase of candies is charged once: each offer shown is bought at most once.
Object BuyClosetItem(Call& call);
std::optional<Object> ClosetItemDetail(const Call& call, int getItemId);

// What his room looks like and what he says in it now: the keys of his "chara_info" that the closet decides
// (dress, background, music and the ids of the comments he may say).
struct ClosetLook {
    int dressId = 0;
    std::string pictures, background, music;  // the folder of his faces, the room's picture, "" for no music
    std::vector<View> comments;               // the comment rows of the active packs, from the catalogue
};
ClosetLook LookOf(const Call& call, int charaId);
// Stores the closet's choice of one setting call; throws on a choice the reader cannot make.
void ApplyClosetSetting(const Call& call, int charaId);
// Clips left today for his break.
int ClipsLeft(const Call& call, int charaId);
// A clip for his break began.
void NoteRoomClip(const Call& call, int charaId);
