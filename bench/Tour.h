// The tour of every screen and popup, and the figures taken over all the long lists.
#pragma once

#include "platform/data/Json.h"

namespace Tour {

/// Adds `list_scroll_p99_ms`, the worst of the long lists' own keys, to the medians.
void AddWorstList(Json& medians);

}  // namespace Tour
