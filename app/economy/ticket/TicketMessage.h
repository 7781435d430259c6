// The texts of the reading tickets.
#pragma once

namespace Message {

inline constexpr char UnlimitedTicketTimeOverNotScriptMessage[] =
    "[0e1438]It's been {0}, so\n[ce5396]{1}\n[0e1438]has ended.";
inline constexpr char UnlimitedTicketFinishMessage[] =
    "[ce5396]Did you have a good time reading?\n\nPlease continue to enjoy playing\nAmberwick.";
inline constexpr char MoreRead[] = "Read More";
inline constexpr char Finish[] = "Close";

}  // namespace Message
