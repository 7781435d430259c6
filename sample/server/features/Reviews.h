// Readers' reviews of stories.
#pragma once

#include "sample/server/core/Call.h"

// The reviews that this reader may see of the story.
int ReviewTotal(const Call& call, const Story& story);
// The newest of the reviews that this reader may see, as many as her `storyPageReviews` asks (none by default), as the
// story's page lists them.
Array StoryPageReviews(const Call& call, const Story& story);
// The reviews of the story that this reader may see, each with its likes counted in.
std::vector<Object> ShownReviews(const Call& call, const Story& story);
