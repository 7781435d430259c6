// The master tables of titles, characters and stories.
#pragma once

#include "sample/server/core/Call.h"

// A story's row of the master table.
Object StoryRow(const Story& story);
