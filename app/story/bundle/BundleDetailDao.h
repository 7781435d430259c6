// One bundle as the reader may buy it: its prices for this reader, and what it holds.
#pragma once

#include <map>
#include <optional>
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

class BundleDetailDao {
public:
    static constexpr int GET_ITEM_TYPE_GSTORY = 1;

    /// Takes "m_bundle_id".
    static TaskOf<bool> Using(Json sendDic);

    static inline std::optional<BundleItemInfoDto> bundleItemInfo;
    static inline std::vector<BundleItemDto> bundleItemList;
    /// A story item's get-item id to its story.
    static inline std::map<int, int> getItemGstoryDic;
};
