// Puts a story or a title on the reader's list, or takes it off.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

class FavoriteUpdateDao {
public:
    /// Takes "gstory_id" or "title_id", and as "favorite_flag" the present state: the server answers with the other.
    /// The answer is this call's new state, 1 on the list and 0 off it; nothing when the call failed, so that the
    /// caller leaves its item as it was. The shared flag, which may be the answer for another item, would light or
    /// clear this one's star though the server stored nothing. A quiet call in one attempt: no loading indicator and no
    /// message.
    static TaskOf<std::optional<int>> Using(std::string url, Json sendDic);

    /// The state that the last answer brought, for any item.
    static inline int favoriteFlag = 0;
};
