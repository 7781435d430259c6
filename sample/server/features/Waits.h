// Wait-for-free stories.
#pragma once

#include "sample/server/core/Call.h"

// Opens a waiting chapter at once for its coins. False, taking nothing, when it is not waiting or coins are short.
bool ReleaseNow(Call& call, const Chapter& chapter);
