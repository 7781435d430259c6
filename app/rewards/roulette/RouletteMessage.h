// The texts of the reward roulette.
#pragma once

#include "app/core/Message.h"

namespace Message {

// The count fills {0} and also picks the word: 1 gives "1 time left", 3 gives "3 times left".
inline constexpr char RouletteCountLabel[] = "{0} {0:time|times} left";
inline constexpr char RouletteViewingVideoLbal[] = "Watch clips to earn Coins!";
inline constexpr char RouletteTapStopLabel[] = "Here it goes!\nTap to stop!";
inline constexpr char RouletteSkipLabel[] = "Tap \"Skip\"\nto see results now!";
inline constexpr char RouletteTwiceLabel[] = "Earn twice the Coins!\nTry playing again!";
inline constexpr char RouletteNotLoaded[] = "The roulette could not be loaded. Please try again.";
inline constexpr char RouletteFinishLabel[] = "That's all for today!\nCome play again tomorrow!";
// {0} takes the kind of prize, `Point` or `Heart`, and not the prize's own name: "Coins acquired
// from the roulette" and so on.
inline constexpr char RouletteResultMessage[] = "{0}\nacquired from the roulette\nwill be added automatically.";
inline constexpr char Point[] = "Coins";
inline constexpr char Heart[] = "Hearts";

}  // namespace Message
