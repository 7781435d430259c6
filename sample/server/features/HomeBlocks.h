// The tables of the home call that the blocks beyond plain rows of stories and titles read.
#pragma once

#include "sample/server/core/Call.h"
#include "sample/server/core/Catalogue.h"

// The blocks that the reader is shown: their own, or the catalogue's.
std::vector<View> HomeBlocksOf(const Call& call);
// Adds to the home block and puts the free and new blocks beside it.
void AddHomeBlockTables(const Call& call, Json& reply);
// The line that a list shows under a story's name.
std::string CaptionOf(const Call& call, const Story& story);
// The reviews that the home screen recommends.
Object RecommendedReviews(const Call& call);
