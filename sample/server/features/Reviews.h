// Readers' reviews of stories.
#pragma once

#include "sample/server/core/Call.h"

// The reviews that this reader may see of the story.
int ReviewTotal(const Call& call, const Story& story);
// The reviews of the story that this reader may see, each with its likes counted in.
std::vector<Object> ShownReviews(const Call& call, const Story& story);
