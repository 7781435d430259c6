// The master tables of titles, characters and stories.
#pragma once

#include "sample/server/core/Call.h"

// A title's row of the master table.
Object TitleRow(const Catalogue& catalogue, const Title& title);
// A story's row of the master table.
Object StoryRow(const Story& story);
