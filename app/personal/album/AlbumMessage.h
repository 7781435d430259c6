// The texts of the album and its players.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char AlbumSceneName[] = "Album";
inline constexpr char AlbumTitleLabel[] = "Titles";
inline constexpr char AlbumOwned[] = "Owned";
inline constexpr char AlbumMainButton[] = "Main Stories";
inline constexpr char AlbumSpecialButton[] = "Special Stories";
inline constexpr char SaveAlbumImage[] = "Save";
inline constexpr char SavedMessage[] = "Saved";
inline constexpr char SaveFailedMessage[] = "Failed";

}  // namespace Message
