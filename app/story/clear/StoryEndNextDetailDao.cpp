/*
 * Fetches the offer for the story that follows and keeps it in one static record, which callers
 * read after Using has given true. Since the record is shared, each good reply replaces the last
 * one for everyone who reads it.
 */
#include "app/story/clear/StoryEndNextDetailDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

TaskOf<bool> StoryEndNextDetailDao::Using(Json sendDic) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_STORY_END_NEXT_DETAIL, sendDic);
    // Builds a new record and assigns it whole, so no field or coupon of the earlier offer is
    // carried over into this one.
    co_return ReadReply(reply, [](const Json& data) { storyEndNextDetailData = data.To<StoryEndNextDetailDto>(); });
}

void StoryEndNextDetailDto::Read(const Json& data) {
    // The fields sit one level down, in a row under each member, whose name is not used. Rows are
    // applied in turn to the same record.
    for (const auto& [name, row] : data.Members()) Set(row);
}

void StoryEndNextDetailDto::Set(const Json& row) {
    row.Optional("title_name", titleName);
    row.Optional("gstory_name", gstoryName);
    row.Optional("caption", caption);
    row.Optional("thumnail_file_name", thumnailFileName);
    row.Optional("story_exchange_flag", storyExchangeFlag);
    row.Optional("title_id", titleId);
    row.Optional("point", point);
    row.Optional("before_point", beforePoint);
    row.Optional("next_gstory_exchange_point_number", nextStoryPoint);
    row.Optional("exchange_item_id", exchangeItemId);
    row.Optional("chapter_exchange_flag", chapterExchangeFlag);
    row.Optional("chapter_point", chapterPoint);
    row.Optional("chapter_exchange_item_id", chapterExchangeItemId);
    row.Optional("release_flag", releaseFlag);
    row.Optional("chapter_no", chapterNo);
    row.Optional("script_id", scriptId);
    row.Optional("scenario_id", scenarioId);
    row.Optional("gstory_id", gstoryId);
    row.Optional("member_free_flag", memberFreeFlag);
    row.Optional("no_subscription_exchange_flag", noSubscriptionExchangeFlag);
    row.Optional("reward_flag", rewardFlag);
    row.Optional("first_exchange_story_flag", firstExchangeStoryFlag);
    row.Optional("chapter_reward_flag", chapterRewardFlag);
    row.Optional("time_sale_flag", timeSaleFlag);
    row.Optional("sale_time_limit", timeSaleLimit);
    row.Optional("sale_time_limit_now", timeSaleLimitNow);
    row.Optional("sale_before_point", saleBeforePoint);
    // Ends the method for a row without coupons, so a field read added below this line would be
    // skipped for such rows.
    if (!row["story_coupon_list"].IsObject()) return;
    // Coupons are appended, so the list is emptied first; otherwise a second row would add its
    // coupons to those of the first.
    couponInfoList.clear();
    for (const auto& [key, coupon] : row["story_coupon_list"].Members())
        couponInfoList.push_back(coupon.To<CouponCheckDto>());
}
