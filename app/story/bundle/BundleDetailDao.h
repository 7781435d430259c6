// One bundle as the reader may buy it: its prices for this reader, and what it holds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct BundleItemInfoDto {
    enum ExchangeType { Bought = 1, NotForSale = 2 };

    void Read(const Json& row);

    int bundleExchangeItemId = 0;
    int bundleExchangeType = 0;
    int resultStatus = 0;  // 0: no longer offered
    int defaultBeforePoint = 0, defaultAfterPoint = 0;
    int bundleBeforePoint = 0, bundleAfterPoint = 0;  // for this reader, who pays only for what they lack
    int bundleDiffPoint = 0;
};

struct BundleItemDto {
    void Read(const Json& row);

    int bundleGetItemId = 0, bundleId = 0, getItemId = 0, getItemCategoryType = 0, sort = 0;
};

/// An outfit, dialogue pack, room background or music of a bundle, with what the bundle's card needs of it.
struct BundleClosetItemDto {
    void Read(const Json& row);
    std::string ImageFilePath() const;

    int getItemId = 0, exchangeGetItemId = 0, exchangeFlag = 0;
    std::string name;
    int point = 0, score = 0;
    std::string imageFilePath;
    int infoFlag = 0, releaseFlag = 0, voicePackFlag = 0;
};

class BundleDetailDao {
public:
    static constexpr int GET_ITEM_TYPE_GSTORY = 1, GET_ITEM_TYPE_BGM = 8, GET_ITEM_TYPE_DRESS = 16,
                         GET_ITEM_TYPE_COMMENT_PACK = 17, GET_ITEM_TYPE_BG_IMAGE = 18;

    /// Takes "m_bundle_id".
    static TaskOf<bool> Using(Json sendDic);

    static inline std::optional<BundleItemInfoDto> bundleItemInfo;
    static inline std::vector<BundleItemDto> bundleItemList;
    /// A story item's get-item id to its story.
    static inline std::map<int, int> getItemGstoryDic;
    /// By get-item id.
    static inline std::map<int, BundleClosetItemDto> dressDic, commentPackDic, bgImageDic, bgmDic;
};
