// Puts a story or a title on the reader's list, or takes it off.
#pragma once

#include <string>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

class FavoriteUpdateDao {
public:
    /// Takes "gstory_id" or "title_id", and as "favorite_flag" the present state: the server answers with the other.
    static TaskOf<bool> Using(std::string url, Json sendDic);
    /// The same without the loading indicator or any popup, in one attempt that outlasts the screen. False when this
    /// call was not answered; `favoriteFlag` then keeps the last answer of any call.
    static TaskOf<bool> UsingQuietly(std::string url, Json sendDic);

    static inline int favoriteFlag = 0;
};
