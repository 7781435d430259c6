// The ways into a vote event from other features.
#pragma once

/// The reader's vote tickets changed: the vote home, if it is the scene running, reads them again when it is next
/// shown.
void MarkVoteTicketsChanged();
