// The texts of a bundle's page.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char BundleLimitMessage[] = "Item is no longer available.";
inline constexpr char PurchaseTabLabel[] = "Purchased";
inline constexpr char BundleExchangeNotReplaced[] = "Cannot be Exchanged";
inline constexpr char BundleExchangeComp[] = "Already Exchanged";
// Blanks take up the first line, and the arrow stands on the second.
inline constexpr char BeforePurchasePoint[] = "           \n      ⇒ ";
// Label markup: `[FF0000FF]` turns the dashes red until `[-]`, and `[s]` strikes them through.
inline constexpr char TextCrossLabel[] = "[FF0000FF][s]----------[/s][-]";
// The one argument is used twice, as the number and to pick the word: 1 gives "1 Coin", 5 gives "5
// Coins".
inline constexpr char BundleSaleLabel[] = "{0} {0:Coin|Coins}\nOFF";
inline constexpr char StoryList[] = "Story List";
inline constexpr char BundleWarningLabel2[] = "Tap the image below to purchase items separately.";
inline constexpr char BundleWarningLabel[] =
    "*Outfits, Dialogues, Backgrounds and BGM can only be set\nby going to \"His Room\" inside the VIP Room.";

}  // namespace Message
