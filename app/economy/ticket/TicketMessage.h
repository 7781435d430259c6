// The texts of the reading tickets.
#pragma once

#include "app/core/Message.h"

namespace Message {

// TimeOverText fills {0} with the ticket's length and {1} with its name.
inline constexpr char UnlimitedTicketTimeOverNotScriptMessage[] =
    "[0e1438]It's been {0}, so\n[ce5396]{1}\n[0e1438]has ended.";
inline constexpr char BeginnerTicketTopLabel[] =
    "[ff0000]Read any story FREE\nfor 1 hour [0e1438]after using your ticket!";
inline constexpr char BeginnerTicketUseButton[] = "Use now";
inline constexpr char BeginnerTicketUseReadButton[] = "Use Now to read the rest.";
inline constexpr char BeginnerTicketCancelButton[] = "Use Later";
inline constexpr char BeginnerTicketCancelNotice[] = "(Found in HOME > Present > Coupon)";
// The same words as BeginnerTicketCancelNotice: a change to one has to be made in the other.
inline constexpr char BeginnerTicketCancelNotice2[] = "(Found in HOME > Present > Coupon)";
inline constexpr char BeginnerTicketContinueButton[] = "Continue";
// The word after each number follows its value: 1 and 30 give "1 hour and 30 minutes."
inline constexpr char BeginnerTicketLimitTime[] =
    "[0e1438]Expires in\n[ff0000]{0} {0:hour|hours} and {1} {1:minute|minutes}.";
// The adjacent literals join into one string, so the space that ends a piece is what parts its
// last word from the next piece.
inline constexpr char BeginnerTicketUsingNotice[] =
    "You are currently using Unlimited Reading Time.\nAs such, you cannot use the FREE 1 Hour Unlimited Reading "
    "Ticket.\nPlease use it after your current session is over.\n\n*There is a chance that your FREE 1 Hour Unlimited "
    "Reading Ticket will expire during an ongoing session \ndepending on how long your plan is.";
inline constexpr char BeginnerTicketUseFailed[] =
    "Your ticket could not be used just now.\nIt is still yours: please try again.";

}  // namespace Message
