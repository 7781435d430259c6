// Fetches, silently, the captions of the stories that a list has just shown. They arrive in `HomeDao`.
#pragma once

#include "platform/core/Component.h"
#include "platform/data/Json.h"

class HomeCaptionDao {
public:
    /// Takes "gstory_id": a list of story ids.
    static Task Using(Json sendDic);
};

/// Marks a label that waits for this story's caption.
struct GstoryKeepClass : Component {
    int gstoryId = 0;
};
