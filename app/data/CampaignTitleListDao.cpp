/*
 * Loads campaigns, coupons and the newest gift date with one request into static tables, and
 * answers questions about them. Using() empties both tables, awaits the reply and sets isDone only
 * when all of it was read; ReadIfUnknown() can fill the campaigns earlier from another reply. An
 * unset table means not known yet, which GetCurrentTitleList() reports, while the accessors turn
 * it into an empty one.
 */
#include "app/data/CampaignTitleListDao.h"

#include <algorithm>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "framework/Debug.h"
#include "platform/core/Scope.h"

void CampaignTitleListDto::Read(const Json& row) {
    // A null row gives a record with its default values instead of an error.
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

void CouponListDto::Read(const Json& row) {
    // Set before the null check so that even an empty record has its time; the start and the
    // expiry below use this same moment.
    nowDate = DateTime::Now();
    if (row.IsNull()) return;
    row.Required("m_get_item_id", couponGetItemId);
    row.Required("count", count);
    row.Required("get_latest_date", getDate);
    row.Required("name", name);
    row.Required("start_date", startDate);
    // The all-zero date stands for no start, so the present moment takes its place as text.
    if (startDate == "0000-00-00 00:00:00") startDate = nowDate.ToString();
    row.Required("end_date", endDate);
    // An end that cannot be read spoils the reply like a missing key.
    const auto end = DateTime::TryParse(endDate);
    if (!end) throw JsonError("end_date is not a date: " + endDate);
    // Strictly later: at the very second of its end a coupon has not expired.
    expiredFlag = nowDate > *end;
    row.Required("coupon_type", couponType);
    row.Required("caption", caption);
    row.Required("image_url", imageUrl);
}

std::string CouponListDto::ImageUrl() const {
    return MasterDao::SetPathUrl(imageUrl, MasterDao::KEY::m_coupon, MasterDao::SUB_KEY::image_file_name);
}

void CampaignTitleListDao::ReadIfUnknown(const Json& campaignList) {
    // Does not set isDone, so a later Using() still makes its own request and replaces these
    // campaigns.
    if (campaignDataDic || !campaignList.HasValue()) return;
    campaignDataDic.emplace();
    for (const auto& [titleId, rows] : campaignList.Members()) {
        campaignDataDic->Set(Json(titleId).ToInt(), rows.To<std::vector<CampaignTitleListDto>>());
    }
}

namespace {

// The members in the reply's order: what comes before a faulty row is kept, the gift box's date included.
void ReadCampaignTitles(const Json& data) {
    // Both tables must exist by now; Using() makes them before it sends the request.
    auto& campaigns = *CampaignTitleListDao::campaignDataDic;
    auto& coupons = *CampaignTitleListDao::couponDataDic;
    for (const auto& [key, value] : data.Members()) {
        if (!value.HasValue()) continue;
        if (key == "campaign_list") {
            if (!value.IsObject()) throw JsonError("campaign_list is not an object");
            for (const auto& [titleId, rows] : value.Members()) {
                // The empty list enters the map before its rows are read. If the third row is
                // faulty, the title keeps its first two.
                auto& list = campaigns.Set(Json(titleId).ToInt(), {});
                for (const Json& row : rows.Items()) list.push_back(row.To<CampaignTitleListDto>());
            }
        } else if (key == "coupon_list") {
            for (const Json& row : value.Items()) coupons.push_back(row.To<CouponListDto>());
        } else if (key == "ustock_latest_date") {
            CampaignTitleListDao::ustockLatestDate = data.Get<std::string>("ustock_latest_date");
        }
    }
}

}  // namespace

Task CampaignTitleListDao::Using() {
    if (isLoading_) {
        // Two loads would fill the same tables.
        co_await WaitWhile([] { return isLoading_; });
        // Returns however the other load ended, without trying again; isDone tells whether it
        // succeeded.
        co_return;
    }
    if (isDone) co_return;
    // Held across the await below, so callers that arrive meanwhile wait, and released on each way
    // out.
    const BusyScope loading(isLoading_);
    // The old rows go before the request is sent: during the load, and after a failed one, readers
    // find empty tables, not the former data.
    campaignDataDic.emplace();
    couponDataDic.emplace();
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_CAMPAIGN_TITLE);
    // isDone stays false here and after a caught fault, so the next Using() asks again.
    if (!reply) co_return;
    // Rows are added one by one, so what was read before a faulty one stays.
    try {
        ReadCampaignTitles(*reply);
        isDone = true;
    } catch (const std::runtime_error& failure) {
        Debug::LogError("キャンペーンデータ取得失敗（インターフェースが異なる）");
        Debug::LogException(failure);
    }
}

CampaignMap& CampaignTitleListDao::CampaignDataDic() {
    // Once made here the map counts as known, even though empty: ReadIfUnknown() then ignores its
    // list, and GetCurrentTitleList() returns an empty result instead of none.
    if (!campaignDataDic) campaignDataDic.emplace();
    if (!couponDataDic) couponDataDic.emplace();
    return *campaignDataDic;
}

std::vector<CouponListDto>& CampaignTitleListDao::CouponDataDic() {
    CampaignDataDic();
    return *couponDataDic;
}

std::optional<TitleDates> CampaignTitleListDao::GetCurrentTitleList(int dateFrag) {
    if (!campaignDataDic) return std::nullopt;
    TitleDates titles;
    for (const auto& [titleId, rows] : *campaignDataDic) {
        std::optional<std::string> date;
        for (const CampaignTitleListDto& row : rows) {
            // Passes over campaigns that are not running and those already received.
            if (row.enableFlag != 1 || row.releaseFlag != 0) continue;
            const std::string& candidate = dateFrag != 0 ? row.endDate : row.startDate;
            // Dates are compared as text, which follows time as long as they are written year
            // first with padded digits. For ends on the 10th and the 20th of one month the 10th is
            // kept; for starts on those days, the 20th.
            if (!date || (dateFrag != 0 ? candidate < *date : candidate > *date)) date = candidate;
        }
        // A title whose rows were all passed over does not appear in the result.
        if (date) titles.Set(titleId, *date);
    }
    return titles;
}

TitleDates CampaignTitleListDao::GetHistoryTitleList() {
    TitleDates titles;
    for (const auto& [titleId, rows] : CampaignDataDic()) {
        std::optional<std::string> date;
        for (const CampaignTitleListDto& row : rows) {
            if (row.releaseFlag == 1 && (!date || row.getDate > *date)) date = row.getDate;
        }
        if (date) titles.Set(titleId, *date);
    }
    return titles;
}

std::vector<CampaignTitleListDto> CampaignTitleListDao::GetDtoCurrentList(int titleId) {
    const auto* rows = CampaignDataDic().Find(titleId);
    // A copy, so the caller's list outlasts a reload; an unknown title gives an empty one.
    return rows ? *rows : std::vector<CampaignTitleListDto>{};
}

const CouponListDto* CampaignTitleListDao::GetDto(int getItemId) {
    const auto& coupons = CouponDataDic();
    const auto found = std::ranges::find(coupons, getItemId, &CouponListDto::couponGetItemId);
    // Points into the coupon table, so it must not be kept across a Using() that loads again. With
    // several coupons of one id, the first is found.
    return found == coupons.end() ? nullptr : &*found;
}
