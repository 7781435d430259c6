// One item of a gacha series, of the closet or of the memories, for openers that know only its id.
#pragma once

#include <string>

#include "platform/core/Task.h"

class ItemDetailDao {
public:
    static constexpr int GET_ITEM_TYPE_STORY = 1, GET_ITEM_TYPE_ILLUST = 2, GET_ITEM_TYPE_BGM = 8,
                         GET_ITEM_TYPE_MYROOM_CHARA_DRESS = 16, GET_ITEM_TYPE_MYROOM_CHARA_COMMENT_PACK = 17,
                         GET_ITEM_TYPE_MYROOM_BG_IMAGE = 18;

    /// Whether this item was read. Every field starts empty for each item, so nothing of the last one remains.
    static TaskOf<bool> Using(int mGetItemId);

    /// A story item shows its story's picture.
    static std::string GetItemImageUrl();
    /// Music is named as it stands; other files are on the content host.
    static std::string GetDownloadFileUrl();

    static inline bool isDone = false;
    static inline std::string itemName, itemImage, itemDetails, downloadFileName;
    static inline int itemType = 0, mGstoryId = 0;
};
