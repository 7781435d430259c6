/*
 * Fetches the details of one story and keeps them in static fields that the story page reads.
 * Using blanks the fields, sends the request and has ReadDetail fill them from the reply; isDone
 * tells whether that worked. There is one set of fields, so each fetch replaces the story before
 * it. The record types below read their own rows, and some of them also work out sort numbers,
 * waiting times or picture addresses.
 */
#include "app/data/story/StoryDetailDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "framework/Debug.h"
#include "platform/data/Text.h"

namespace {

// Stands for "no date" in IsWaiting and CouponInfoDto::Read. Both compare it as text, so it has to
// match the sent form to the character.
constexpr char kNoDate[] = "0000-00-00 00:00:00";

/// The members of an object whose keys are their sort numbers.
template <class T>
Rows<T> ReadNumbered(const Json& object) {
    // The key is stored as text in sortNo, and the rows stay in the order in which Members gives
    // them; nothing is sorted here. A member "3" becomes a record with sortNo "3", which
    // SortNumber turns into 3 for callers that need to order the list.
    Rows<T> rows;
    for (const auto& [key, value] : object.Members()) {
        T record = value.template To<T>();
        record.sortNo = key;
        rows.emplace_back(std::move(record));
    }
    return rows;
}

/// Replaces everything, so that what a reply leaves out is blank and not the previous story's, which the page would
/// show as this story's own (its chapters, gift or reviews).
void ReadDetail(const Json& data) {
    using Dao = StoryDetailDao;
    // A value of any other shape, such as an empty array, counts as an object without members, so
    // the list made from it is empty.
    const auto object = [&](const char* key) { return data[key].IsObject() ? data[key] : Json(); };
    // The field is assigned in both cases: without an object in the reply it goes back to a
    // default-constructed T, which wipes the previous story's record.
    const auto record = [&]<class T>(const char* key, T& field) {
        field = data[key].IsObject() ? data.Get<T>(key) : T();
    };

    // In the order of the reply's records, so that a record that cannot be read leaves those after it blank.
    // A story record of another shape reads as a record of zeros; one left out, or null, as none.
    const Json& story = data["gstory_info"];
    Dao::gStoryinfo = story.IsObject()   ? data.Get<Row<GStoryInfoDto>>("gstory_info")
                      : story.HasValue() ? Row<GStoryInfoDto>(GStoryInfoDto{})
                                         : nullptr;
    record("special_item_info", Dao::specialIteminfo);
    Dao::albumInfoList = ReadNumbered<AlbumInfoDto>(object("album_info"));
    Dao::secretStoryInfoList = ReadNumbered<ChapterInfoDto>(object("secret_story_info"));
    Dao::chapterInfoList = ReadNumbered<ChapterInfoDto>(data["chapter_info"]);
    record("continue_info", Dao::continueInfo);
    record("play_limit_info", Dao::playLimitInfoDto);
    Dao::choiceStoryMultiEndFlag = data.Get("choice_story_multi_end_flag", 0);
    Dao::choiceStoryPossessionFlag = data.Get("choice_story_possession_flag", 0);
    record("bundle_info", Dao::storyBundleInfoDto);

    // The list is read only when the reply holds an array, so without this clearing the old
    // reviews would stay.
    Dao::reviewList.clear();
    if (data["review_list"].IsArray()) data.Required("review_list", Dao::reviewList);
    Dao::reviewTotalNumber = data.Get("review_total_number", 0);
    Dao::bestStoryRank = data.Get("best_story_rank", 0);
    record("gift_info", Dao::giftInfo);
    // The loop below appends, so the coupons of the previous story must go first. The keys of this
    // object are not kept, unlike those of the numbered lists.
    Dao::couponInfoList.clear();
    // Held in a local so that the object stays alive for the whole loop over its members.
    const Json coupons = object("story_coupon_list");
    for (const auto& [key, coupon] : coupons.Members()) Dao::couponInfoList.emplace_back(coupon.To<CouponInfoDto>());
    Dao::couponHwFlag = data.Get("hw_coupon_flag", 0);
    Dao::exchangeAllChoiceFlag = data.Get("is_exchange_all_choice_flag", 0);
    Dao::allChoiceHeartNumber = data.Get("all_choice_heart_number", 0);
    Dao::allChoiceCount = data.Get("all_choice_count", 0);
}

}  // namespace

// Blanks everything before the request is sent, so that the page finds no data of the previous
// story while it waits. isDone stays false during the wait and then takes the same result that the
// caller gets, so after a failure the accessors go on logging.
TaskOf<bool> StoryDetailDao::Using(Json sendDic) {
    isDone = false;
    ReadDetail({});
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_STORY_DETAIL, sendDic);
    co_return isDone = co_await ReadReplyOrRestart(reply, ReadDetail);
}

namespace {

// Only logs: the accessor still returns its field, which is blank or partly filled at that point.
// The lookups by id and ListedChapters read the fields directly and log nothing.
void CheckEarlyAccess() {
    if (!StoryDetailDao::isDone) Debug::LogError("StoryDetailDaoへのアクセスはUsing後!!");
}

}  // namespace

const Rows<AlbumInfoDto>& StoryDetailDao::AlbumInfoList() {
    CheckEarlyAccess();
    return albumInfoList;
}

const Rows<ChapterInfoDto>& StoryDetailDao::SecretStoryInfoList() {
    CheckEarlyAccess();
    return secretStoryInfoList;
}

const Rows<ChapterInfoDto>& StoryDetailDao::ChapterInfoList() {
    CheckEarlyAccess();
    return chapterInfoList;
}

const ContinueInfoDto& StoryDetailDao::ContinueInfo() {
    CheckEarlyAccess();
    return continueInfo;
}

const Row<PlayLimitInfoDto>& StoryDetailDao::PlayLimitInfo() {
    CheckEarlyAccess();
    return playLimitInfoDto;
}

const std::vector<StoryReviewListDto>& StoryDetailDao::ReviewList() {
    CheckEarlyAccess();
    return reviewList;
}

const Rows<CouponInfoDto>& StoryDetailDao::CouponInfoList() {
    CheckEarlyAccess();
    return couponInfoList;
}

Row<ChapterInfoDto> StoryDetailDao::GetChapterInfoDto(int chapterId) {
    // Searches the chapters of "chapter_info" whatever their display flag. One that is found only
    // in the secret list gives null.
    return FirstRowWith(chapterInfoList, &ChapterInfoDto::chapterId, chapterId);
}

Row<CouponInfoDto> StoryDetailDao::GetCouponInfoDto(int getItemId) {
    return FirstRowWith(couponInfoList, &CouponInfoDto::mGetItemId, getItemId);
}

Rows<ChapterInfoDto> StoryDetailDao::ListedChapters() {
    // A chapter must be marked for display and be absent from the secret list. With chapters 1, 2
    // and 3, where 2 has display flag 0 and 3 is also a secret story, only chapter 1 is returned.
    return RowsWhere(chapterInfoList, [](const ChapterInfoDto& chapter) {
        return chapter.displayFlag != 0 &&
               !FirstRowWith(secretStoryInfoList, &ChapterInfoDto::chapterId, chapter.chapterId);
    });
}

void GStoryInfoDto::Read(const Json& row) {
    row.Required("gstory_id", gstoryId);
    row.Required("title_id", titleId);
    row.Required("caption", caption);
    row.Required("favorite_flag", favoriteFlag);
    row.Required("gstory_name", gstoryName);
    row.Required("point", point);
    row.Required("sale_before_point", saleBeforePoint);
    row.Required("story_exchange_flag", storyExchangeFlag);
    row.Required("story_ex_comp_flag", storyExCompFlag);
    row.Required("title_name", titleName);
    row.Required("exchange_item_id", exchangeItemId);
    row.Required("next_gstory_id", nextGstoryId);
    row.Required("back_gstory_id", backGstoryId);
    row.Required("get_item_id", getItemId);
    row.Required("trial_story_flag", trialStoryFlag);
    row.Required("prologu_gstory_id", prologuGstoryId);
    row.Optional("lp_url", lpUrl);
    row.Optional("story_detail_history_flag", storyDetailHistoryFlag);
    // A story sent without a play mode counts as normal, so this key may be left out, as may the
    // two optional ones above.
    playMode = row.Get("play_mode", ScriptEngine::E_PlayMode::normal);
    row.Required("special_info_flag", specialInfoFlag);
    row.Required("reward_enable_play_flag", rewardEnablePlayFlag);
    row.Required("file_size", fileSize);
}

int ChapterInfoDto::SortNumber() const {
    // Comparing the numbers puts "9" before "10", which comparing the texts would not. A key that
    // is not a number counts as 0.
    return Text::TryParseInt(sortNo).value_or(0);
}

int AlbumInfoDto::SortNumber() const {
    return Text::TryParseInt(sortNo).value_or(0);
}

void ChapterInfoDto::Read(const Json& row) {
    row.Required("chapter_clear_type", chapterClearType);
    row.Required("chapter_name", chapterName);
    row.Required("chapter_no", chapterNo);
    row.Required("display_flag", displayFlag);
    row.Required("release_type", releaseType);
    row.Required("scenario_id", scenarioId);
    row.Required("chapter_id", chapterId);
    row.Required("point", point);
    row.Required("exchange_item_id", exchangeItemId);
    row.Required("chapter_story_type", chapterStoryType);
}

void PlayLimitInfoDto::Read(const Json& row) {
    row.Required("first_scenario_id", firstScenarioId);
    row.Required("next_release_time", nextReleaseTime);
    row.Required("now_time", nowTime);
    row.Required("next_chapter_id", nextChapterId);
    row.Required("chapter_name", chapterName);
    row.Required("next_scenario_id", nextScenarioId);
    row.Required("now_chapter_no", nowChapterNo);
    row.Required("all_chapter_no", allChapterNo);
    row.Required("play_limit_time", playLimitTime);
    row.Required("next_chapter_story_type", nextChapterStoryType);
}

bool PlayLimitInfoDto::IsWaiting() const {
    // The release time is not compared with the current one, so a chapter whose time has come
    // still counts as waiting, with a TimeLeft of zero.
    return nextReleaseTime != kNoDate && nextChapterId != 0;
}

TimeSpan PlayLimitInfoDto::TimeLeft() const {
    // Both times come from the reply, so the device's clock plays no part, and the result does not
    // count down by itself. A release at 12:00 with now at 11:30 gives 30 minutes; with now at
    // 12:10 the difference is negative and is raised to zero. A time that cannot be parsed gives
    // zero as well.
    const auto release = DateTime::TryParse(nextReleaseTime), now = DateTime::TryParse(nowTime);
    return release && now ? std::max(*release - *now, TimeSpan()) : TimeSpan();
}

void ContinueInfoDto::Read(const Json& row) {
    row.Required("continue_chapter_no", continueChapterNo);
    row.Required("continue_scenario_id", continueScenarioId);
    row.Required("continue_chapter_id", continueChapterId);
    row.Required("scenario_status_chapter_id", scenarioStatusChapterId);
}

void SpecialItemInfoDto::Read(const Json& row) {
    row.Required("special_item_exchange_flag", specialItemExchangeFlag);
    row.Required("point", point);
    row.Required("exchange_item_id", exchangeItemId);
    // Not taken from the row: it is set once the fields above have been read, and so marks that
    // the reply held this record.
    displayFlag = 1;
}

void StoryBundleInfoDto::Read(const Json& row) {
    row.Required("bundle_id", bundleId);
    row.Required("bundle_story_popup_caption", bundlStoryPopupCaption);
}

void AlbumInfoDto::Read(const Json& row) {
    row.Required("release_flag", releaseFlag);
    row.Required("album_type", albumType);
    row.Required("thumbnail_file_name", thumbnailFileName);
    row.Required("download_file_name", downloadFileName);
    row.Required("secret_flag", secretFlag);
    // An album without voice data keeps touchVoiceInfoList unset, while an empty object gives a
    // list that is set but empty. This return ends the whole method, so a field read further down
    // would be skipped for albums without voices.
    if (!row["touch_voice_info"].HasValue()) return;
    touchVoiceInfoList.emplace();
    for (const auto& [position, voice] : row["touch_voice_info"].Members()) {
        // The key of each member is the touch position. It is not part of the voice's own record,
        // so it is written into the element just added.
        touchVoiceInfoList->emplace_back(voice.To<TouchVoiceInfoDto>()).touchPosition = position;
    }
}

std::string AlbumInfoDto::ThumbnailFileName() const {
    return MasterDao::SetPathUrl(thumbnailFileName);
}

std::string AlbumInfoDto::DownloadFileName() const {
    return MasterDao::SetPathUrl(downloadFileName);
}

void StoryReviewListDto::Read(const Json& row) {
    // A null entry leaves the review at its defaults, as it has none of the fields required below.
    if (row.IsNull()) return;
    row.Required("image_id", imageId);
    row.Required("nickname", nickname);
    row.Required("u_review_id", reviewId);
    row.Required("like_flag", likeFlag);
    row.Required("report_flag", reportFlag);
    row.Required("total_like_count", likeCount);
    row.Required("spoil_flag", spoilFlag);
    row.Required("report_status", reportStatus);
    row.Required("rating_number", ratingNumber);
    row.Required("edit_date", editDate);
    row.Required("review_title", reviewTitle);
    row.Required("comment", comment);
    row.Required("profile_private_flag", profilePrivateFlag);
    row.Required("pickup_flag", pickUpFlag);
}

void GiftInfoDto::Read(const Json& row) {
    row.Required("display_flag", displayFlag);
    row.Required("contains_flag", containsFlag);
}

void CouponInfoDto::Read(const Json& row) {
    row.Required("m_get_item_id", mGetItemId);
    row.Required("coupon_type", couponType);
    row.Optional("discount_point", discountPoint);
    row.Required("name", name);
    row.Required("count", count);
    row.Required("start_date", startDate);
    row.Required("end_date", endDate);
    row.Required("image_url", imageUrl);
    row.Optional("hours", limitHours);
    row.Optional("minutes", limitMinutes);
    // The clock is read once, so that a coupon without a start date starts at the very moment kept
    // in nowDate.
    nowDate = DateTime::Now();
    if (startDate == kNoDate) startDate = nowDate.ToString();
}

std::string CouponInfoDto::ImageUrl() const {
    return MasterDao::SetPathUrl(imageUrl, MasterDao::KEY::m_coupon, MasterDao::SUB_KEY::image_file_name);
}
