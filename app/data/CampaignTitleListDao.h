// The campaigns of each title: offers for a limited time whose items a reader can receive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

struct CampaignTitleListDto {
    void Read(const Json& row);

    int campaignId = 0;
    int titleId = 0;
    std::string name;
    int enableFlag = 0;   // 1 while it runs
    int releaseFlag = 0;  // 1 once its items were received
    std::string startDate, endDate, getDate;
};

class CampaignTitleListDao {
public:
    // Takes the "campaign_list" that came along with another reply, unless the campaigns are known already.
    static void ReadIfUnknown(const Json& campaignList);

    // By title id.
    static inline std::optional<OrderedMap<int, std::vector<CampaignTitleListDto>>> campaignDataDic;
};
