#include "app/data/CampaignTitleListDao.h"

void CampaignTitleListDto::Read(const Json& row) {
    if (row.IsNull()) return;
    row.Required("campaign_id", campaignId);
    row.Required("title_id", titleId);
    row.Required("name", name);
    row.Required("enable_flag", enableFlag);
    row.Required("release_flag", releaseFlag);
    row.Required("start_date", startDate);
    row.Required("end_date", endDate);
    row.Required("get_date", getDate);
}

void CampaignTitleListDao::ReadIfUnknown(const Json& campaignList) {
    if (campaignDataDic || !campaignList.HasValue()) return;
    campaignDataDic.emplace();
    for (const auto& [titleId, rows] : campaignList.Members()) {
        campaignDataDic->Set(Json(titleId).ToInt(), rows.To<std::vector<CampaignTitleListDto>>());
    }
}
