// Puts a story or a title on the reader's list, or takes it off.
#pragma once

#include <string>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

class FavoriteUpdateDao {
public:
    /// Takes "gstory_id" or "title_id", and as "favorite_flag" the present state: the server answers with the other.
    /// Whether this call was answered; `favoriteFlag` keeps the last answer of any.
    static TaskOf<bool> Using(std::string url, Json sendDic, bool loading = true);

    static inline int favoriteFlag = 0;
};
