// For measuring long rankings: `set repeatStories N` ranks N more stories, the sample's over and over under new ids.
#pragma once

#include "sample/server/core/Call.h"

// The copies' rows of a story ranking, each with its caption, in both ranges.
void AddRankedCopies(const Call& call, Array& rows, Array& captions);

// The copies that the master lists, by id, each with its original.
std::vector<std::pair<int, const Story*>> StoryCopies(const Call& call);
