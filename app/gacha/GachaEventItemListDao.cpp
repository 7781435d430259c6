/*
 * Loads one series' items into static fields that stay until the next load. Using asks the server,
 * blanks the fields, and lets Read fill them from the reply; the getters then build addresses from
 * what is held. Odds take a path of their own: they outlive Clear and are also handed to
 * GachaEventTopDao.
 */
#include "app/gacha/GachaEventItemListDao.h"

#include <algorithm>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaPaths.h"
#include "framework/Debug.h"
#include "platform/core/Trace.h"

// A field that the row leaves out keeps its default, because each row is read into a new
// GachaItemDto.
void GachaItemDto::Read(const Json& row) {
    row.Optional("m_gacha_item_id", mGachaItemId);
    row.Optional("name", itemName);
    row.Optional("rate", rate);
    row.Optional("item_image", itemImage);
    row.Optional("item_details", itemDetails);
    row.Optional("get_flag", getFlag);
    row.Optional("item_type", itemType);
    row.Optional("m_gstory_id", mGstoryId);
    row.Optional("download_file_name", downloadFileName);
    row.Optional("get_myroom_score", getMyroomScore);
    row.Optional("releas_chara_id", releasCharaId);
    row.Optional("myroom_releas_flag", myroomReleasFlag);
}

std::string GachaItemDto::GetItemImageUrl() const {
    return GachaPlayDao::ItemImageUrl(itemType, mGstoryId, itemImage);
}

std::string GachaItemDto::GetDownloadFileUrl() const {
    return GachaPlayDao::DownloadFileUrl(itemType, downloadFileName);
}

void GachaEventItemListDao::Clear() {
    maxGetCount = getCount = 0;
    completeImage.reset();
    lowQualityImage.clear();
    bannerImage.clear();
    myroomTrialStatus = false;
    gachaItemList.clear();
    // The odds stay: they are those of the last reply that sent them, and no screen shows them as another series'.
}

TaskOf<bool> GachaEventItemListDao::Using(int gachaSeriesId) {
    // A held reply answers for whatever id is passed: after series 7 has loaded, asking for 8
    // returns true with 7's items still in place. Reset() has to come before a load of another
    // series.
    if (isDone) co_return true;
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GACHA_ITEM_LIST, Json{{"m_gacha_series_id", gachaSeriesId}});
    // Blank for each series: what a reply leaves out would otherwise show the series before's prizes, banner and
    // counts as this one's.
    Clear();
    isDone = ReadReply(reply, Read);
    // Drops whatever a failed read had already filled in.
    if (!isDone) Clear();
    co_return isDone;
}

void GachaEventItemListDao::Read(const Json& data) {
    if (const Json& counts = data["gacha_get_status"]; counts.IsObject()) {
        counts.Optional("max_get_count", maxGetCount);
        counts.Optional("get_count", getCount);
    }
    data.Optional("complete_image", completeImage);
    data.Optional("low_quality_image", lowQualityImage);
    data.Optional("banner_image", bannerImage);
    data.Optional("myroom_trial_status", myroomTrialStatus);
    if (const Json& list = data["gacha_item_list"]; list.IsArray()) {
        // Rows are appended, so the list has to be empty beforehand; Using sees to that with
        // Clear(), while a direct call of Read would add to the items already there.
        for (const Json& row : list.Items()) gachaItemList.emplace_back().Read(row);
    }
    if (const Json& odds = data["gacha_item_odds"]; odds.IsObject()) {
        oddsList.clear();
        for (const char* name : {"odds_normal", "odds_rare", "odds_sr"}) {
            // Odds without one of their names are of another form: what came before them stands, and the series'
            // odds stay as they were.
            if (odds[name].IsAbsent())
                return Debug::LogError("データ取得失敗（インターフェースが異なる）\n" + CurrentTrace());
            if (odds[name].HasValue()) oddsList[name] = odds[name].ToFloat();
        }
        GachaEventTopDao::setGachaOdds(oddsList);
    }
}

// The pointer leads into gachaItemList, so it must not be kept across another load: Clear() and
// added rows make it invalid.
const GachaItemDto* GachaEventItemListDao::GetDto(int gachaItemId) {
    const auto found = std::ranges::find(gachaItemList, gachaItemId, &GachaItemDto::mGachaItemId);
    return found == gachaItemList.end() ? nullptr : &*found;
}

std::string GachaEventItemListDao::GetCompleteImageUrl() {
    // A missing illustration and an empty one give the same result here. Code that must tell them
    // apart has to look at completeImage itself.
    return MasterDao::SetPathUrl(completeImage.value_or(""));
}

std::string GachaEventItemListDao::GetLowQualityImageUrl() {
    return MasterDao::SetPathUrl(lowQualityImage);
}

std::string GachaEventItemListDao::GetBannerImageUrl() {
    return MasterDao::SetPathUrl(bannerImage);
}
