#include "app/gacha/GachaDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/master/MGstoryDao.h"
#include "app/gacha/GachaPaths.h"
#include "framework/Debug.h"
#include "platform/core/Scope.h"
#include "platform/data/DateTime.h"

namespace {

constexpr char kServerDate[] = "yyyy-MM-dd HH:mm:ss";
constexpr char kNoStart[] = "0000-00-00 00:00:00";

// A screen that reads a holder while its call runs gets the value from before the call.
void WarnIfRunning(bool isRunning) {
    if (isRunning) Debug::LogError("DaoへのアクセスはUsing後!!");
}

std::string StoryThumbnail(int gstoryId) {
    const Row<MGstoryDto> story = MGstoryDao::Singleton().GetDto(gstoryId);
    return story ? story->ImgUrl() : "";
}

}  // namespace

ReplyReader MismatchLogged(ReplyReader read) {
    return [read = std::move(read)](const Json& data) {
        try {
            read(data);
        } catch (const JsonError&) {
            Debug::LogError("データ取得失敗（インターフェースが異なる）");
            throw;
        }
    };
}

void GachaEventListDto::Read(const Json& row) {
    row.Optional("m_gacha_id", mGachaId);
    row.Optional("release_point", releasePoint);
    row.Optional("exchange_flag", exchangeFlag);
    row.Optional("title", title);
    row.Optional("detail", detail);
    row.Optional("banner_image", bannerImage);
    row.Optional("end_date", endDate);
    row.Optional("release_point_display_flag", releasePointDisplayFlag);
    row.Optional("free_gacha_start_date", freeGachaStartDate);
}

std::string GachaEventListDto::BannerImagePath() const {
    return MasterDao::SetPathUrl(bannerImage.value_or(""));
}

const std::vector<GachaEventListDto>& GachaEventListDao::getMDtoList() {
    WarnIfRunning(isDone);
    return mDtoList;
}

TaskOf<bool> GachaEventListDao::Using(int listType) {
    if (isDone) co_return false;
    const BusyScope running(isDone);
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GACHA_LIST, Json{{"get_list_type", listType}});
    std::vector<GachaEventListDto> list;
    const bool ok = ReadReply(reply, [&](const Json& data) {
        for (const Json& row : data["active_gacha_list"].Items()) {
            // An event that is no record is a damaged list, not a banner that leads nowhere.
            if (!row.IsObject()) throw JsonError("an event is not an object");
            list.emplace_back().Read(row);
        }
    });
    // A failure shows no events, and so does a reply that names no list: the list kept from before would show the other
    // tab's events, or an earlier visit's, on this tab as its own.
    mDtoList = ok ? std::move(list) : std::vector<GachaEventListDto>{};
    co_return ok;
}

void GachaEventTopDto::Read(const Json& data) {
    data.Required("active_status", activeStatus);
    data.Required("exchange_heart_number", exchangeHeartNumber);
    data.Required("back_number_release_point", backNumberReleasePoint);
    data.Required("exchange_flag", exchangeFlag);
    data.Required("free_play_count", freePlayCount);
    const Json& status = data.At("gacha_get_status");
    status.Required("max_get_count", maxGetCount);
    status.Required("get_count", getCount);
    freePlayFlag = data.At("free_play_flag").AsBool();
    data.Required("multi_play_status", multiPlayStatus);
    data.Required("multi_play_number", multiPlayNumber);
    data.Required("definite_rare_number", definiteRareNumber);
    data.Required("title", title);
    data.Required("end_date", endDate);
    data.Required("banner_image", bannerImage);
    data.Required("gacha_top_image", gachaTopImage);
    data.Required("bgm_file_name", bgmFileName);
    beginnerSetHeartStatusFlag = data.At("beginner_set_heart_status_flag").AsBool();
    data.Optional("free_gacha_start_date", freeGachaStartDate);
}

std::string GachaEventTopDto::BannerImagePath() const {
    return MasterDao::SetPathUrl(bannerImage);
}

std::string GachaEventTopDto::GachaTopImagePath() const {
    return MasterDao::SetPathUrl(gachaTopImage);
}

void GachaCouponDto::Read(const Json& row) {
    row.Optional("m_get_item_id", mGetItemId);
    row.Optional("coupon_type", couponType);
    row.Optional("name", name);
    row.Optional("count", count);
    row.Optional("start_date", startDate);
    row.Optional("end_date", endDate);
    row.Optional("get_latest_date", getLatestDate);
    row.Optional("caption", caption);
    row.Optional("image_url", imageUrl);
    if (startDate == kNoStart) startDate = DateTime::Now().ToString(kServerDate);
}

std::string GachaCouponDto::ImageUrl() const {
    return MasterDao::SetPathUrl(imageUrl.value_or(""), MasterDao::KEY::m_coupon, MasterDao::SUB_KEY::image_file_name);
}

TaskOf<bool> GachaEventTopDao::Using(int mGachaSeriesId) {
    const BusyScope running(isDone);
    mGachaId = mGachaSeriesId;
    // The record of another series must not outlive a failed call: its price, coupons and plays would be offered on
    // this series' page.
    mDto.reset();
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GACHA_TOP, Json{{"m_gacha_series_id", mGachaSeriesId}});
    GachaEventTopDto dto;
    std::optional<std::vector<GachaCouponDto>> coupons;
    std::map<std::string, float> odds;
    const bool ok = ReadReply(reply, [&](const Json& data) {
        if (const Json& given = data["gacha_item_odds"]; given.IsObject()) {
            for (const char* name : {"odds_normal", "odds_rare", "odds_sr"}) {
                if (given[name].HasValue()) odds[name] = given[name].ToFloat();
            }
        }
        if (const Json& list = data["gacha_coupon_list"]; list.IsArray()) {
            coupons.emplace();
            for (const Json& row : list.Items()) coupons->emplace_back().Read(row.IsObject() ? row : Json::Object());
        }
        dto.Read(data);
    });
    if (!ok) {
        gachaCouponList.clear();
        co_return false;
    }
    if (odds.contains("odds_normal")) oddsNormal = odds["odds_normal"];
    if (odds.contains("odds_rare")) oddsRare = odds["odds_rare"];
    if (odds.contains("odds_sr")) oddsSr = odds["odds_sr"];
    // A reply that names no coupons has none for this series: those kept from the series before would be offered on
    // this one's page, and their ids posted with its plays.
    gachaCouponList = coupons ? std::move(*coupons) : std::vector<GachaCouponDto>{};
    mDto = std::move(dto);
    co_return true;
}

const std::optional<GachaEventTopDto>& GachaEventTopDao::GetMDto() {
    WarnIfRunning(isDone);
    return mDto;
}

const std::vector<GachaCouponDto>& GachaEventTopDao::GachaCouponList() {
    WarnIfRunning(isDone);
    return gachaCouponList;
}

void GachaEventTopDao::setGachaOdds(const std::map<std::string, float>& odds) {
    // A rate the server left null keeps the one before.
    for (auto [name, field] :
         {std::pair("odds_normal", &oddsNormal), std::pair("odds_rare", &oddsRare), std::pair("odds_sr", &oddsSr)}) {
        if (const auto found = odds.find(name); found != odds.end()) *field = found->second;
    }
}

void GetItemInfoDto::Read(const Json& row) {
    row.Optional("item_name", itemName);
    row.Optional("item_details", itemDetails);
    row.Optional("item_image", itemImage);
    row.Optional("rate", rate);
    row.Optional("item_type", itemType);
    row.Optional("m_gstory_id", mGstoryId);
    row.Optional("m_chara_id", mCharaId);
    row.Optional("chara_comment", charaComment);
    row.Optional("chara_image", charaImage);
    row.Optional("performance_image", performanceImage);
    row.Optional("download_file_name", downloadFileName);
    row.Optional("releas_chara_id", releasCharaId);
    row.Optional("myroom_releas_flag", myroomReleasFlag);
}

std::string GetItemInfoDto::CharaImageUrl() const {
    return MasterDao::SetPathUrl(charaImage);
}

std::string GetItemInfoDto::PerformanceImageUrl() const {
    return MasterDao::SetPathUrl(performanceImage);
}

std::string GetItemInfoDto::GetItemImageUrl() const {
    return GachaPlayDao::ItemImageUrl(itemType, mGstoryId, itemImage);
}

std::string GetItemInfoDto::GetDownloadFileUrl() const {
    return GachaPlayDao::DownloadFileUrl(itemType, downloadFileName);
}

std::string GachaPlayDao::ItemImageUrl(int itemType, int gstoryId, const std::string& itemImage) {
    return itemType == GET_ITEM_TYPE_STORY ? StoryThumbnail(gstoryId) : MasterDao::SetPathUrl(itemImage);
}

std::string GachaPlayDao::DownloadFileUrl(int itemType, const std::string& downloadFileName) {
    return itemType == GET_ITEM_TYPE_BGM ? downloadFileName : MasterDao::SetPathUrl(downloadFileName);
}

TaskOf<bool> GachaPlayDao::Using(int gachaSeriesId, int gachaType, int gachaPlayNumber, int couponMGetItemId,
                                 int couponNumber) {
    if (isDone) co_return true;
    Json post{{"m_gacha_series_id", gachaSeriesId},
              {"free_gacha_appli_flag", 1},
              {"gacha_type", gachaType},
              {"play_number", gachaPlayNumber},
              {"coupon_m_get_item_id", couponMGetItemId},
              {"coupon_number", couponNumber}};
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GACHA_PLAY, post);
    const bool ok = ReadReply(reply, MismatchLogged([](const Json& data) { Read(data); }));
    isDone = ok;
    co_return ok;
}

// The reply is read whole before anything is kept, so a bad one leaves the fields of the play before and is no play:
// taken in part, this play's status would stand beside the play before's items, shown as won again.
void GachaPlayDao::Read(const Json& data) {
    auto status = playStatus, hearts = exchangeHeartNumber, free = freePlayFlag, freeCount = freePlayCount;
    auto max = maxGetCount, got = getCount;
    auto trial = myroomTrialStatus, beginner = beginnerSetHeartStatusFlag, multi = multiPlayFlag, coupon = couponFlag;
    auto bonus = bonusPopupDisplayFlag;
    std::vector<GetItemInfoDto> items;
    data.Optional("play_status", status);
    data.Optional("exchange_heart_number", hearts);
    data.Optional("free_play_flag", free);
    data.Optional("free_play_count", freeCount);
    if (const Json& counts = data["gacha_get_status"]; counts.IsObject()) {
        counts.Optional("max_get_count", max);
        counts.Optional("get_count", got);
    }
    data.Optional("myroom_trial_status", trial);
    for (const Json& row : data["get_item_info"].Items()) items.emplace_back().Read(row);
    if (data["beginner_set_heart_status_flag"].HasValue()) beginner = data["beginner_set_heart_status_flag"].AsBool();
    data.Optional("bonus_popup_display_flag", bonus);
    if (data["multi_play_flag"].HasValue()) multi = data["multi_play_flag"].AsBool();
    if (data["coupon_flag"].HasValue()) coupon = data["coupon_flag"].AsBool();
    playStatus = status;
    exchangeHeartNumber = hearts;
    freePlayFlag = free;
    freePlayCount = freeCount;
    maxGetCount = max;
    getCount = got;
    myroomTrialStatus = trial;
    // Each play names its own items; one that names none has none, where the items kept would show the last play's
    // prizes as won again.
    getItemInfoList = std::move(items);
    beginnerSetHeartStatusFlag = beginner;
    bonusPopupDisplayFlag = bonus;
    multiPlayFlag = multi;
    couponFlag = coupon;
}
