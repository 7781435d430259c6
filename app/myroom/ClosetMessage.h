// The texts of the room's closet and of his candies.
#pragma once

#include "app/core/Message.h"

namespace Message {

inline constexpr char ClosetPopupHeaderLabel[] = "Closet";
// The figure stands alone, without a unit.
inline constexpr char LoveCharaClosetPopupPointText[] = "{0}";
inline constexpr char LoveCharaClosetPopupHeartText[] = "{0}";
inline constexpr char ClosetPopupDressTab[] = "Outfit";
inline constexpr char ClosetPopupCommentPackTab[] = "Dialogue";
inline constexpr char ClosetPopupBackGroundTab[] = "Background";
inline constexpr char ClosetPopupBackGroundMusicTab[] = "BGM";
inline constexpr char ClosetPopupItemAll[] = "All";
inline constexpr char ClosetPopupItemGet[] = "Acquired";
inline constexpr char ClosetPopupDecideButton[] = "Okay";
// Filled by position: 3 and 12 give "3/12", so the two values must be passed in that order.
inline constexpr char ClosetPopupItemCounter[] = "{0}/{1}";
inline constexpr char MyRoomClosetPopupNoAcquired[] = "Not yours yet";
inline constexpr char MyRoomClosetPopupRemoveItem[] = "(Remove)";
// The argument has to be a phrase that completes the question. The colour tag is not closed, so
// the colour holds to the end of the text, the argument included.
inline constexpr char MyRoomClosetPopupChangeItem[] = "[0e1438]Are you sure you would like {0}?";
inline constexpr char MyRoomClosetPopupNoChangeItem[] =
    "You haven't selected anything. \nPlease select an item you'd like to change.";

// Candies.
inline constexpr char MyRoomCoffeeTitleLabel[] = "[b]Candy";
inline constexpr char MyRoomCoffeeItemCount[] = "Inventory";
inline constexpr char MyRoomCoffeeTime[] = "Recovery Time";
inline constexpr char MyRoomCoffeeUseButton[] = "Use Candy";
inline constexpr char MyRoomCoffeeUseComfirmLabel[] = "Use Candy to shorten recovery time?";
inline constexpr char MyRoomCoffeeNoLimitTimeLabel[] = "You have enough energy.";
// The one argument is used twice, as the figure and to choose the word: 1 gives "1 Coin" and 5
// gives "5 Coins". A caller passes the number itself, not a text made from it.
inline constexpr char MyRoomCoffeePointLabel[] = "Acquire with {0} {0:Coin|Coins}";
inline constexpr char MyRoomCoffeeRewardLabel[] = "Watch clips to shorten Recovery Time";
// Bold and colour cover the number alone and close in reverse order, so "times left" keeps the
// label's own style. With 1 it reads "1 time left", with 3 "3 times left".
inline constexpr char MyRoomCoffeeRewardCountLabel[] = "[CE5296FF][b]{0}[/b][-] {0:time|times} left";
inline constexpr char MyRoomCoffeeRewardTomorrow[] = "See you tomorrow!";
inline constexpr char MyRoomCoffeeUsedLabel[] = "Recovery time shortened!";
// The line break is part of the text.
inline constexpr char RewardCandyResultMessage[] = "Recovery Time has\ndecreased!";
inline constexpr char MyRoomCoffeeExchangeLabel[] = "How many would you like?";
inline constexpr char MyRoomCoffeePoint[] = "Current Coins";
inline constexpr char MyRoomCoffeeExchangePointLabel[] = "{0}";
inline constexpr char MyRoomCoffeeShortageLabel[] = "You do not have enough Coins.";
inline constexpr char MyRoomCoffeeInputError[] = "There was a problem with the number you input.";
inline constexpr char MyRoomCoffeeExchangeButton[] = "Purchase";
inline constexpr char MyRoomCoffeeCloseButton[] = "Close";

}  // namespace Message
