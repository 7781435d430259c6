// For measuring long lists: `set repeatTitles N` gives a reader N titles, the sample's over and over under new ids,
// all of them in the genre of all titles. A copy reads its original's content, under a name and an id of its own.
#pragma once

#include <utility>
#include <vector>

#include "sample/server/core/Call.h"

// The copies of the reader's titles, by id, each with its original.
std::vector<std::pair<int, const Title*>> TitleCopies(const Call& call);
