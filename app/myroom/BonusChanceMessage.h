// The texts of the bonus chance: the offer to join the monthly pass after a gacha play.
#pragma once

namespace Message {

inline constexpr char MyRoomBonusChanceMessage1[] = "[0E143A]Become a Monthly Access Pass member to spin again![-]";
inline constexpr char MyRoomBonusChanceMessage2[] =
    "[0E143A]You can play free\n[CE5296]{0} more {0:time|times}[-]\nfor this event![-]";
inline constexpr char MyRoomBonusChanceBox[] = "Don't miss this chance to save {0} ♥!";
inline constexpr char MyRoomBonusChanceRemindMessage[] =
    "You'll lose your chance\nto play the event for a\nspecial value.\nQuit anyway?";
inline constexpr char MyRoomBonusChanceRemindBack[] = "Don't quit";
inline constexpr char MyRoomBonusChanceRemindClose[] = "Quit";

}  // namespace Message
