// Sends the stars a reader gave a story.
#pragma once

#include "platform/core/Task.h"
#include "platform/data/Json.h"

class StoryRatingRegistDao {
public:
    /// Takes "gstory_id" and "rating_number". False, with `RatingStatus` 0, when this call did not succeed.
    static TaskOf<bool> Using(Json sendDic);

    /// 1 when the rating was kept.
    static inline int RatingStatus = 0;
};
