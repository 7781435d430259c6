// The texts of the memories popup.
#pragma once

#include "app/core/Message.h"

namespace Message {

// Plain text constants that the popup sets on its labels: the captions of its tabs, filters and
// read buttons, and the lines for a locked story or an empty list.
inline constexpr char RoomMemoryPopupHeaderLabel[] = "Memory";
inline constexpr char RoomMemoryPopupRewardStoryTab[] = "Affection Lv.\nStories";
inline constexpr char RoomMemoryPopupEventStoryTab[] = "Event Stories";
inline constexpr char RoomMemoryPopupAlbumTab[] = "Album";
inline constexpr char RoomMemoryPopupMeaageTab[] = "Messages";
inline constexpr char RoomMemoryPopupAll[] = "All";
inline constexpr char RoomMemoryPopupOwn[] = "Acquired";
inline constexpr char RoomMemoryPopupReadItem[] = "Read";
inline constexpr char RoomMemoryPopupNoStoryLabel[] = "Your Affection Level is not high enough.";
// Shown only when no level story was loaded at all and the filter is "All"; "Acquired" shows
// MyRoomCharaNoneItem instead.
inline constexpr char MyRoomCharaStoryAddLater[] =
    "Affection Lv. Story currently in development. \nStory coming soon. \n\n *You can still earn Pts. now to unlock "
    "the story at a later date after it's released.";
inline constexpr char MyRoomCharaNoneItem[] = "No items obtained";

}  // namespace Message
