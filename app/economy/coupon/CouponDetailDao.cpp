/*
 * Fetches what one coupon can be spent on and keeps it in static fields for the popups to read.
 * `Using` clears the last coupon's result, waits for the reply, parses it into locals and moves
 * them into the fields once the whole reply has been read. `GetDtoList` then picks from the two
 * story lists, leaving out purchased stories. There is one result at a time, so a new `Using`
 * replaces it; a caller should await it and check `isDone` before reading.
 */
#include "app/economy/coupon/CouponDetailDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"

namespace {

constexpr char kErrorText[] = "クーポン詳細データ取得失敗（インターフェースが異なる）";

// `file` is a bare file name from the reply. The same key pair goes to both the path and the cache
// call, so that folder and name belong to the same kind of picture.
std::string StoryThumbnail(int titleId, int gstoryId, const std::string& file) {
    constexpr auto kKey = MasterDao::KEY::m_gstory;
    constexpr auto kSubKey = MasterDao::SUB_KEY::thumbnail_file_name;
    return MasterDao::mSrcDomain + MasterDao::GetSrcFilePath(kKey, kSubKey, titleId, gstoryId, 0) +
           MasterDao::SetCacheType(kKey, kSubKey, file);
}

// Keeps the order of first appearance, which a sorted set would lose: 7, 3, 7 gives 7, 3. The
// search is linear, which suits short lists.
void AddOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

// The service sends its rows as a list or as an object of rows.
std::vector<Json> RowsOf(const Json& value) {
    // For an object the keys are dropped and the member values become the rows; a value that is
    // neither list nor object gives no rows.
    if (value.IsArray()) return value.Items();
    std::vector<Json> rows;
    if (value.IsObject()) {
        for (const auto& [key, row] : value.Members()) rows.push_back(row);
    }
    return rows;
}

}  // namespace

void CouponDetailDto::Read(const Json& row) {
    row.Optional("name", name);
    row.Optional("m_gstory_id", gstoryId);
    row.Optional("m_title_id", titleId);
    row.Optional("genre_type", genreType);
    row.Optional("release_date", releaseDate);
    row.Optional("image_url", imgUrl);
}

std::string CouponDetailDto::ImgUrl() const {
    return StoryThumbnail(titleId, gstoryId, imgUrl);
}

void ApplicableGachaSeriesDto::Read(const Json& row) {
    row.Optional("m_gacha_series_id", gachaSeriesId);
    row.Optional("banner_image", bannerImage);
}

std::string ApplicableGachaSeriesDto::BannerImagePath() const {
    return MasterDao::SetPathUrl(bannerImage);
}

void BeginnerTicketDto::Read(const Json& row) {
    row.Optional("name", storyName);
    row.Optional("m_gstory_id", gstoryId);
    // The title's key is `title_id` here, but `m_title_id` in a story row.
    row.Optional("title_id", titleId);
    row.Optional("next_story_name", nextStoryName);
    row.Optional("next_scenario_id", nextScenarioId);
    row.Optional("hours", limitHours);
    row.Optional("minutes", limitMinutes);
    row.Optional("image_url", imgUrl);
    // Read into a local first, then merged, because the static list gathers the titles of all
    // tickets read so far and `Using` does not clear it. If it holds 4 and 9 and this ticket
    // brings 9 and 12, it becomes 4, 9, 12.
    std::vector<int> titles;
    row.Optional("title_list", titles);
    for (const int id : titles) AddOnce(BeginnerTicketTitleList, id);
}

std::string BeginnerTicketDto::ImgUrl() const {
    return StoryThumbnail(titleId, gstoryId, imgUrl);
}

Task CouponDetailDao::Using(int getItemId) {
    // All this happens before the first wait, so code that looks at the fields during the request
    // finds them empty and `isDone` false.
    isDone = false;
    mDtoMainList.clear();
    mDtoSubList.clear();
    CouponTitleDic.clear();
    // Each coupon has its own series: kept from the call before, a coupon without any would offer the last coupon's
    // gacha series as its own, where this one cannot be used.
    getMGachaDtoList.clear();
    getBeginnerDto.reset();
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_COUPON_DETAIL, {{"m_get_item_id", getItemId}});
    // Without a reply `isDone` stays false, which tells a failed request from a coupon with
    // nothing to list.
    if (!reply) co_return;
    // A reply that is not an object counts as a finished lookup with no contents, so `isDone` is
    // true and the lists stay empty.
    if (!reply->IsObject()) {
        isDone = true;
        co_return;
    }
    std::vector<CouponDetailDto> main, sub;
    std::vector<int> titles;
    std::vector<ApplicableGachaSeriesDto> gacha;
    std::optional<BeginnerTicketDto> ticket;
    isDone = ReadReply(
        reply,
        [&](const Json& data) {
            for (const Json& row : RowsOf(data["applicable_gstory_list"])) {
                const auto story = row.To<CouponDetailDto>();
                // A story of another genre goes into neither list, but its title is still added
                // below: genre 3 with title 8 adds 8 to the titles alone.
                if (story.genreType == MAIN) main.push_back(story);
                if (story.genreType == SUB) sub.push_back(story);
                if (story.titleId != 0) AddOnce(titles, story.titleId);
            }
            // `Required` is reached only when the value is an array; otherwise the local list
            // stays empty.
            if (data["applicable_gacha_series_list"].IsArray()) {
                data.Required("applicable_gacha_series_list", gacha);
            }
            if (data["ticket_info"].IsObject()) ticket = data["ticket_info"].To<BeginnerTicketDto>();
        },
        kErrorText);
    // Leaves the fields as cleared above, so a reply that breaks off halfway never shows part of
    // its stories.
    if (!isDone) co_return;
    mDtoMainList = std::move(main);
    mDtoSubList = std::move(sub);
    CouponTitleDic = std::move(titles);
    getMGachaDtoList = std::move(gacha);
    getBeginnerDto = std::move(ticket);
}

std::vector<CouponDetailDto> CouponDetailDao::GetDtoList(int genreType, int titleId, bool sort) {
    // An unknown genre returns before `PurchasedFlag` is touched, so the flag still tells about
    // the call before.
    if (genreType != MAIN && genreType != SUB) return {};
    PurchasedFlag = false;
    std::vector<CouponDetailDto> stories;
    for (const CouponDetailDto& story : genreType == MAIN ? mDtoMainList : mDtoSubList) {
        // The purchase test comes before the title test, so the flag covers the whole genre. Asked
        // for title 5 with stories of titles 5, 6 (purchased) and 5, it returns two stories and
        // sets the flag. The next call overwrites it, so read it straight away.
        if (UserDao::isGstoryPurchase(story.gstoryId)) {
            PurchasedFlag = true;
        } else if (titleId == 0 || titleId == story.titleId) {
            stories.push_back(story);
        }
    }
    // Nothing is compared here: `sort` true keeps the reply's order, and false turns 10, 11, 12
    // into 12, 11, 10. The list is a copy, so the stored order does not change.
    if (!sort) std::ranges::reverse(stories);
    return stories;
}
