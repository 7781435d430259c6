/*
 * Flags the ticket data as stale only while the vote home runs.
 */
#include "app/vote/VoteOpeners.h"

#include "app/core/scene/SceneName.h"
#include "app/vote/data/VoteHomeDao.h"

void MarkVoteTicketsChanged() {
    if (IsRunningScene(SceneName::VoteHomeScene)) VoteHomeDao::UpdateTicketFlag = true;
}
