// Tells the reader that the time of a reading ticket is over.
#pragma once

#include "app/data/user/UserRecords.h"

namespace TicketEndNotice {

std::string TimeOverText(const TimedTicketDto& ticket);

/// The notice of an unlimited ticket also offers the way to the shop.
void ShowUnlimited(const TimedTicketDto& ticket);
void ShowBeginner(const TimedTicketDto& ticket);

}  // namespace TicketEndNotice
