// The texts of the bookshelf.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char BookshelfSceneName[] = "Bookshelf";
inline constexpr char ReleaseSelectLabel[] = "Releases";
inline constexpr char PurchasedSelectLabel[] = "Purchases";
inline constexpr char RegSelectLabel[] = "Registered";
inline constexpr char MoreReadLabel[] = "See More";
inline constexpr char TutorialMessage24[] = "Tap to change the menu!";
inline constexpr char BookshelfBookmarkTab[] = "Favorites";
inline constexpr char BookshelfReadingTab[] = "Recently Read";
inline constexpr char BookshelfPurchaseTab[] = "Purchased";
inline constexpr char BookshelfFavoriteTab[] = "Read Later";
inline constexpr char BookshelfTitleListTab[] = "Titles";
inline constexpr char BookshelfNewStoryTab[] = "New Stories";
inline constexpr char BookshelfAlbumButton[] = "Album";
inline constexpr char BookshelfEmpty[] = "Nothing here yet";
inline constexpr char BookshelfEmptyHint[] = "Stories you buy, read or keep for later are gathered here.";

}  // namespace Message
