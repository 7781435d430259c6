/*
 * Asks the server what can be offered after a chapter and folds the reply's several parts into one
 * static record. `Using` lowers `isDone`, posts, and raises it again when `ReadReply` has accepted
 * the reply. The parse builds a fresh `StoryEndNextDetailDto` and assigns it at the end, so a
 * reply that throws half-way leaves the former record whole, with `isDone` false. Inside the
 * parse, `Read` passes each part to `Set`, whose `Take` overloads write just the keys that the
 * part carries.
 */
#include "app/data/story/StoryEndNextDetailDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"

namespace {

constexpr char kNoDate[] = "0000-00-00 00:00:00";

// A key that is there is taken, null as nothing; one that is not leaves what an earlier part of the reply gave.
void Take(const Json& row, std::string_view key, int& field) {
    if (const Json& value = row[key]; !value.IsAbsent()) field = value.ToInt();
}

void Take(const Json& row, std::string_view key, bool& field) {
    if (const Json& value = row[key]; !value.IsAbsent()) field = value.ToBool();
}

// A text must be a text: any other value spoils the reply. Null is none.
void Take(const Json& row, std::string_view key, std::optional<std::string>& field) {
    if (row.Has(key)) RequiredText(row, key, field);
}

}  // namespace

// Every coupon carries all of its keys; one without them, or with a text that is not a text, spoils the reply.
void CouponCheckDto::Read(const Json& row) {
    row.Required("m_get_item_id", mGetItemId);
    row.Required("coupon_type", couponType);
    RequiredText(row, "name", name);
    row.Required("count", count);
    RequiredText(row, "start_date", startDate);
    RequiredText(row, "end_date", endDate);
    RequiredText(row, "image_url", imageUrl);
    // Read once and used for both fields, so that a start of zeros and `nowDate` name the same
    // moment. A start that is null compares unequal to the zeros and stays none; an end of zeros
    // is kept as sent.
    nowDate = DateTime::Now();
    if (startDate == kNoDate) startDate = nowDate.ToString();
}

std::string CouponCheckDto::ImageUrl() const {
    return MasterDao::SetPathUrl(imageUrl.value_or(""), MasterDao::KEY::m_coupon, MasterDao::SUB_KEY::image_file_name);
}

TaskOf<bool> StoryEndNextDetailDao::Using(Json sendDic) {
    isDone = false;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_STORY_END_NEXT_DETAIL, sendDic);
    isDone = ReadReply(reply, [](const Json& data) { storyEndNextDetailData = data.To<StoryEndNextDetailDto>(); });
    co_return isDone;
}

void StoryEndNextDetailDto::Read(const Json& data) {
    // The names of the parts play no role, but their order does: a "point" of 300 in one part and
    // 250 in a later one gives 250, while a later part without the key leaves 300.
    for (const auto& [name, row] : data.Members()) Set(row);
}

void StoryEndNextDetailDto::Set(const Json& row) {
    Take(row, "title_name", titleName);
    Take(row, "gstory_name", gstoryName);
    Take(row, "caption", caption);
    Take(row, "thumnail_file_name", thumnailFileName);
    Take(row, "story_exchange_flag", storyExchangeFlag);
    Take(row, "title_id", titleId);
    Take(row, "point", point);
    Take(row, "before_point", beforePoint);
    Take(row, "next_gstory_exchange_point_number", nextStoryPoint);
    Take(row, "exchange_item_id", exchangeItemId);
    Take(row, "chapter_exchange_flag", chapterExchangeFlag);
    Take(row, "chapter_point", chapterPoint);
    Take(row, "chapter_exchange_item_id", chapterExchangeItemId);
    Take(row, "release_flag", releaseFlag);
    Take(row, "chapter_no", chapterNo);
    Take(row, "script_id", scriptId);
    Take(row, "scenario_id", scenarioId);
    Take(row, "gstory_id", gstoryId);
    Take(row, "member_free_flag", memberFreeFlag);
    Take(row, "no_subscription_exchange_flag", noSubscriptionExchangeFlag);
    Take(row, "reward_flag", rewardFlag);
    Take(row, "first_exchange_story_flag", firstExchangeStoryFlag);
    Take(row, "chapter_reward_flag", chapterRewardFlag);
    Take(row, "time_sale_flag", timeSaleFlag);
    Take(row, "sale_time_limit", timeSaleLimit);
    Take(row, "sale_time_limit_now", timeSaleLimitNow);
    Take(row, "sale_before_point", saleBeforePoint);
    // A part without an object here leaves the coupons of an earlier part alone. One that has it
    // replaces them: 3 coupons followed by a part with 2 leaves 2, not 5, and an empty object
    // leaves none.
    if (!row["story_coupon_list"].IsObject()) return;
    couponInfoList.clear();
    for (const auto& [key, coupon] : row["story_coupon_list"].Members())
        couponInfoList.push_back(coupon.To<CouponCheckDto>());
}
