// The texts of the bookshelf.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char BookshelfSceneName[] = "Bookshelf";
// The sort handlers compare the pull-down's value with this text, so the other entry of the same
// list must not read alike.
inline constexpr char ReleaseSelectLabel[] = "Releases";
inline constexpr char PurchasedSelectLabel[] = "Purchases";
inline constexpr char RegSelectLabel[] = "Registered";
inline constexpr char MoreReadLabel[] = "See More";
inline constexpr char TutorialMessage24[] = "Tap to change the menu!";

}  // namespace Message
