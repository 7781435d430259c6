// Who may read what.
#pragma once

#include "sample/server/core/Call.h"

bool MayOpen(const Call& call, const Chapter& chapter);
