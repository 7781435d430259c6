// What other features need of the vote event.
#pragma once

#include "sample/server/core/Call.h"
#include "sample/server/core/Document.h"

// The vote tickets that a purchase wins while voting is open, added to the reader's: the reply's "get_vote_ticket",
// empty for none.
Object WinVoteTickets(const Call& call);
