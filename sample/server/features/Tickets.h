// The tickets that open every story for sale for an hour: the unlimited ticket and the beginner's.
#pragma once

#include "sample/server/core/Call.h"

bool IsTicketRunning(const Call& call);
// Starts the beginner's hour with the ticket that the reader holds.
Object UseBeginnerTicket(Call& call);
