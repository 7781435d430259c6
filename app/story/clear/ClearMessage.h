// The texts shown after a chapter.
#pragma once

#include "app/core/Message.h"

namespace Message {

// A bracketed colour holds until the next one, so the second [0e1438] returns the text to its
// first colour after "CG".
inline constexpr char GetAlbumPopupMessage[] = "[0e1438]You received [ce5396]CG[0e1438]!";
inline constexpr char GetHeartPopupMessage[] = "[0e1438]You completed the last episode!\nYou received [ce5396]{0} ♥!";
inline constexpr char ReleaseSecretStory[] =
    "Secret Story Unlocked!\n\nCongratulations, your hidden mission has been completed.\nTap below to start the Secret "
    "Story!";
inline constexpr char ReadReleaseStory[] = "Read Now!";

// {0:Coin|Coins} picks the word by the number: 1 gives "1 Coin", 5 gives "5 Coins".
inline constexpr char AllPurchaseLabel[] = "Buy Story\n({0} {0:Coin|Coins})";
inline constexpr char ChapterPurchaseLabel[] = "Purchase {0} \n({1} {1:Coin|Coins})";
// Has no {1}: the caller passes the price for both chapter labels, and here it goes unprinted.
inline constexpr char ChapterNoPurchaseLabel[] = "Purchase {0}";
inline constexpr char TimeSaleAfterPoint[] = "→ {0} {0:Coin|Coins}";
inline constexpr char TimeSaleBeforePoint[] = "{0} {0:Coin|Coins}";
inline constexpr char TimeSaleLabel[] = "Limited Time!";

}  // namespace Message
