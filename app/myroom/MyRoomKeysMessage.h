// The texts of the character list, the room keys and the purchases of keys and closet items.
#pragma once

#include "app/core/Message.h"

namespace Message {

// The character list.
inline constexpr char MyRoomCharaListPopupAttentionLabel[] =
    "You will retain your current Affection Level & Obtained Items.";
// The line break is part of the text and keeps a space before it.
inline constexpr char MyRoomCharaReleaseNoLabel[] = "You can't \nvisit him yet.";
// The codes in square brackets are not placeholders; a number goes in at {0} alone.
inline constexpr char MyRoomCharaListPopupLevelLabel[] = "[0e1438]Affection Lv.[ce5396]{0}";
inline constexpr char MyRoomCharaListPopupScoreLabel[] = "Total Pts. {0}";
inline constexpr char MyRoomCharaListPopupScorePop[] = "Pts.\n{0}";
inline constexpr char MyRoomCharaListPopupComfirmMessage[] = "Change to {0}?";
// Worded for a first choice, with a note on later ones; the text above asks about a change.
inline constexpr char MyRoomCharaListPopupComfirmFirstMessage[] =
    "Would you like {0}? \n\n*You can add characters later with Coins.";
inline constexpr char MyRoomCharaListPopupSubmitButton[] = "Okay";
inline constexpr char MyRoomCharaListPopupCancelButton[] = "Cancel";
inline constexpr char MyRoomCharaLiteAttention[] =
    "This is the Lite version.\nSome features such as Affection Level\nand birthday messages may not exist.";
// {0} takes a name in the middle of the text, between the bracketed codes, which must stay around
// it.
inline constexpr char MyRoomCharaStoryAddLaterAttention[] =
    "[0e1438]<Important>\n{0} does not have\nan Affection Lv. Story you can unlock.[ce5396]\n\nYou can still earn "
    "Pts.\nnow to unlock the story at a later date\nafter it's released.";

// Using a key.
inline constexpr char MyRoomCharaReleaseHeaderLabel[] = "Would you like to use a room key to visit this character?";
inline constexpr char MyRoomCharaReleaseKeyTitleLabel[] = "Inventory:";
inline constexpr char MyRoomCharaReleaseKeyUseLabel[] = "Use key";
inline constexpr char MyRoomCharaReleaseSuccessHeaderLabel[] = "You can now visit this character!";
inline constexpr char MyRoomCharaReleaseSuccessKeyLabel[] = "Room Key";
inline constexpr char MyRoomCharaReleaseSuccessKeyTitleLabel[] = "Inventory:";

// Buying a key.
inline constexpr char MyRoomCharaExchangeHeaderLabel[] = "You don't have a room key.";
inline constexpr char MyRoomCharaExchangeKeyTitleLabel[] = "Current Coins:";
inline constexpr char MyRoomCharaExchangeKeyUseLabel[] = "Purchase";
inline constexpr char MyRoomCharaExchangeCancelLabel[] = "Cancel";
// {0} is used twice, once for the number and once to choose the word: 1 gives "1 Coin", 5 gives "5
// Coins".
inline constexpr char MyRoomCharaExchangeConfirmLabel[] =
    "Would you like to purchase a room key for {0} {0:Coin|Coins}?";
// The bare number, as its caption "Current Coins:" is a text of its own above.
// MyRoomExchangePopupPointLabel holds caption and number together.
inline constexpr char MyRoomCharaExchangePointLabel[] = "{0}";
inline constexpr char MyRoomCharaExchangeShortageLabel[] = "You do not have enough Coins.";

// Buying a closet item or a key from the room's own exchange.
inline constexpr char MyRoomExchangePopupCharaLabel[] = "Room Key";
// The placeholders go by argument order, not by reading order: {0} is the price and {1} the item
// word, so 30 and "Room Key" give "purchase Room Key for 30 Coins?". Swapping the arguments in
// SetItemBaseLayout would break the plural choice too.
inline constexpr char MyRoomExchangePopupComfirmMessage[] = "Would you like to purchase {1} for {0} {0:Coin|Coins}?";
inline constexpr char MyRoomExchangePopupPointLabel[] = "Current Coins: {0}";
inline constexpr char MyRoomExchangePopupExchangeButton[] = "Purchase";
// Two lines on one button; it is shown when the item has a bundle id.
inline constexpr char MyRoomExchangePopupBundleExchange[] = "Purchase\nDiscount Sets";

}  // namespace Message
