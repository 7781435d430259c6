// Every item of one gacha series, with the reader's counts, the completion illustration and the drop odds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct GachaItemDto {
    void Read(const Json& row);
    std::string GetItemImageUrl() const;
    std::string GetDownloadFileUrl() const;

    int mGachaItemId = 0;
    std::string itemName;
    int rate = 0;
    std::string itemImage, itemDetails;
    bool getFlag = false;
    int itemType = 0, mGstoryId = 0;
    std::string downloadFileName;
    int getMyroomScore = 0, releasCharaId = 0;
    bool myroomReleasFlag = false;
};

class GachaEventItemListDao {
public:
    /// Loads the series unless a reply is already held. A failed call leaves it empty, so that nothing of another
    /// series is shown or stored under this one's id.
    static TaskOf<bool> Using(int gachaSeriesId);
    static void Reset() { isDone = false; }
    static void Read(const Json& data);
    static void Clear();

    /// The first item with that id, or none.
    static const GachaItemDto* GetDto(int gachaItemId);
    static std::string GetCompleteImageUrl();
    static std::string GetLowQualityImageUrl();
    static std::string GetBannerImageUrl();

    static inline bool isDone = false;
    static inline int maxGetCount = 0, getCount = 0;
    /// Null when the reply sent none; only an empty one means that the series has no illustration.
    static inline std::optional<std::string> completeImage;
    static inline std::string lowQualityImage, bannerImage;
    static inline bool myroomTrialStatus = false;
    static inline std::vector<GachaItemDto> gachaItemList;
    /// Of the last reply that sent them; kept through a reply without them and a failed call.
    static inline std::map<std::string, float> oddsList;
};
