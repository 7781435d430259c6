// Opens again what the reader had open before a story, a movie or a link took them away, as the session tells.
// Each mark is cleared first, so it acts once.
#pragma once

#include "platform/core/Task.h"

namespace HomeReplays {

/// The shop, the lists and the popups. It waits for those that the later ones must not cover.
Task ReopenPopups();
/// The whole list of the block that a link named.
Task FollowLink();

}  // namespace HomeReplays
