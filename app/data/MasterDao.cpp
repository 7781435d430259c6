/*
 * Makes the top call and reads the master-data and configuration blocks of replies into
 * MasterDao's shared static fields. An answered top call sets isDone, which keeps Using from
 * calling again until Reset. A master-data block that reads well renews refreshDate, the time
 * isTimeout measures from; a faulty one is logged and goes through Reset. A faulty configuration
 * block is only logged. In both cases, what was read before the fault stays in place.
 */
#include "app/data/MasterDao.h"

#include <cmath>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/CampaignTitleListDao.h"
#include "app/data/logs/ErrorCallDao.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/data/Stopwatch.h"

namespace {

constexpr int kFreshMinutes = 15;
constexpr int64_t kSlowTopCallMilliseconds = 10'000;

// Unlike `Json::Optional`, it takes a null as a value.
template <class T>
void Replace(const Json& block, const char* key, T& field) {
    // An absent key leaves the field as it is, so a block may bring just the tables that changed.
    if (block.Has(key)) block.Required(key, field);
}

// A map of the configuration that is not an object is no map.
void ReplaceMap(const Json& block, const char* key, Json& field) {
    if (block.Has(key)) field = block[key].IsObject() ? block[key] : Json(nullptr);
}

void SetTitleSchemes(const Json& rows) {
    for (const auto& [key, row] : rows.Members()) {
        MasterDao::titleSchemeList.Set(row.Get<int>("m_title_id"), row.Get<std::string>("active_scheme_name"));
    }
}

// A list is kept only once it has been read whole: kept with a faulty row, it would fail every later block too, each
// one a master-data error that sends the reader back to the start.
void ReadTitleSchemes(const Json& block) {
    if (block.Has("m_tutorial_title_list")) {
        MasterDao::titleSchemeList.clear();
        MasterDao::tutorial_dic = Json(nullptr);
        if (const Json& rows = block["m_tutorial_title_list"]; rows.IsObject()) {
            SetTitleSchemes(rows);
            MasterDao::tutorial_dic = rows;
        }
    } else if (MasterDao::tutorial_dic.IsObject()) {
        // Without a new list, the entries are set again from the kept object. Its rows have all
        // been read once before, so they do not fail here.
        SetTitleSchemes(MasterDao::tutorial_dic);
    }
}

void LogFailure(std::string_view message, const JsonError& error) {
    Debug::LogError(message);
    Debug::LogException(error);
}

// Errors end here, so a top reply with faulty members still counts as answered in Using. A faulty
// campaign list also means that movie_flag is not read and keeps its value.
void ReadTop(const Json& data) {
    try {
        CampaignTitleListDao::ReadIfUnknown(data["campaign_list"]);
        data.Optional("movie_flag", MasterDao::movieFlag);
    } catch (const JsonError& error) {
        LogFailure("TOP画面データ取得失敗（インターフェースが異なる）", error);
    }
}

constexpr int64_t kTicksPerSecond = 10'000'000, kTicksPerMillisecond = kTicksPerSecond / 1000;

// "[d.]hh:mm:ss[.fffffff]", from a time in ten-millionths of a second.
std::string SpanText(int64_t ticks) {
    // 1,234,567,890 ticks are 123 seconds and 4,567,890 ticks over, which gives
    // "00:02:03.4567890". Hours wrap at 24 because days stand in front: 90,000 seconds give
    // "1.01:00:00".
    const int64_t seconds = ticks / kTicksPerSecond, fraction = ticks % kTicksPerSecond;
    const int64_t days = seconds / 86400;
    return (days > 0 ? Format("{0}.", days) : "") +
           Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60) +
           (fraction > 0 ? Format(".{0:D7}", fraction) : "");
}

}  // namespace

TaskOf<bool> MasterDao::Using(bool loading) {
    if (isDone) co_return true;
    Stopwatch stopwatch;
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_MASTER_CHECK, {}, loading);
    if (reply) ReadTop(*reply);

    // Fixed before the report below is sent, so the figure covers the call and the reading of its
    // reply but not the wait for the report.
    const int64_t elapsed = std::llround(stopwatch.ElapsedSeconds() * kTicksPerSecond);
    Debug::Log(SpanText(elapsed) + " : responsTime : MasterAll");
    // The division drops the rest: 99,999,999 ticks are 9,999 milliseconds and go unreported,
    // while 100,000,000 reach the limit.
    if (elapsed / kTicksPerMillisecond >= kSlowTopCallMilliseconds) {
        co_await ErrorCallDao::DoErrorCallPostAPI("MasterDao Response All Comp Time : " + SpanText(elapsed),
                                                  ErrorCallDao::ERROR_TYPE::INFO);
    }
    // Only an answered top call counts as made: a failed one, counted, would leave the app without its catalogue,
    // every list empty, until the next start over.
    if (reply) isDone = true;
    co_return reply.has_value();
}

// The tables keep their rows. Since the time is renewed too, isTimeout answers false for the next
// 15 minutes, and it is the cleared isDone that lets Using call again.
void MasterDao::Reset() {
    isDone = false;
    refreshDate = DateTime::Now();
}

bool MasterDao::isTimeout() {
    return refreshDate.AddMinutes(kFreshMinutes) < DateTime::Now();
}

// False covers two cases, a block that was read and a reply that carried none; only the first
// renews refreshDate.
bool MasterDao::CheckCommonMasterData(const Json& data) {
    const Json& block = data["common_master_data"];
    if (!block.IsObject()) return false;
    try {
        // The tables are replaced one by one, so a fault in "m_tag" leaves "m_title" and the
        // others above it new, and those below it old.
        Replace(block, "m_title", mTitleDao);
        Replace(block, "m_title_layout", mTitlePageDao);
        Replace(block, "m_title_sub_category", mTitleSubCategoryDao);
        Replace(block, "m_chara", mCharaDao);
        if (block.Has("m_gstory")) mGstoryDao.setList(block["m_gstory"]);
        Replace(block, "m_title_announce_banner_list", mTitleAnnounceBannerDao);
        Replace(block, "m_title_introduction_label", mTitleIntroductionLabelDao);
        Replace(block, "m_tag", mTagDao);
        Replace(block, "r_title_tag", rTitleTagDao);
        Replace(block, "r_gstory_tag", rGstoryTagDao);
        Replace(block, "m_genre", mGenreDao);
        Replace(block, "m_bundle", mBundleDao);
        Replace(block, "m_bundle_get_item", mBundleGetItemDao);
        Replace(block, "m_novel", mNovelDao);
        Replace(block, "m_top_image", mTopImageDao);
        ReadTitleSchemes(block);
        Replace(block, "m_profile_image", mProfileImageDao);
        // Switches are merged into the held ones, not replaced whole, so main switches that the
        // block does not mention stay as they were.
        if (block.Has("m_function_l")) functionDao.SetFunctionLData(block["m_function_l"]);
        if (block.Has("m_function_s")) functionDao.SetFunctionSData(block["m_function_s"]);
        if (block.Has("appeal_movie")) appealMovieDao.SetList(block["appeal_movie"]);
    } catch (const JsonError& error) {
        LogFailure("マスターデータ取得失敗（インターフェースが異なる）: KeyNotFoundException", error);
        Reset();
        return true;
    }
    // One time stands for all tables together: a block that brings a single table makes the whole
    // set count as fresh.
    refreshDate = DateTime::Now();
    return false;
}

void MasterDao::CheckConfigData(const Json& data) {
    const Json& block = data["config_data"];
    if (!block.IsObject()) return;
    try {
        const Json& other = block.At("other");
        Replace(other, "src_domain", mSrcDomain);
        Replace(other, "footer_vip_message", mFooterVipMessage);
        Replace(other, "cache_keep_days", mCacheKeepDays);
        Replace(other, "cache_story_resource_keep_days", mCacheStoryResourceKeepDays);
        Replace(other, "cache_size_limit", mCacheSizeLimit);
        Replace(other, "cache_type_param_name", mCacheTypeParamName);
        ReplaceMap(other, "cache_type", mCacheType);
        ReplaceMap(other, "src_file_path", mSrcFilePath);
        Replace(other, "show_ormel_transfer_button", mShowOrmelTransferButton);
        Replace(other, "m_policy_version", mPolicyVersion);
    } catch (const JsonError& error) {
        LogFailure(Format("コンフィグデータ取得失敗（インターフェースが異なる）: {0}",
                          block.Has("other") ? "FormatException" : "KeyNotFoundException"),
                   error);
    }
}

std::string MasterDao::FooterVipMessage() {
    // Turns each backslash followed by the letter n into a line feed; the stored message stays as
    // it came.
    return Text::Replace(mFooterVipMessage, "\\n", "\n");
}
