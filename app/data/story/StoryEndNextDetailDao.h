// What can be offered after a chapter: the next one and the whole story, with their prices, sales and coupons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/data/story/StoryDetailDao.h"

/// A coupon the reader holds for the offered story. It is read by its own keys; the story page's coupons carry more.
struct CouponCheckDto {
    void Read(const Json& row);

    std::string ImageUrl() const;

    int mGetItemId = 0;
    int couponType = 0;
    std::optional<std::string> name, imageUrl;  // none when null, as the dates
    int count = 0;
    std::optional<std::string> startDate, endDate;
    DateTime nowDate;  // when it was read; a start of zeros reads as this
};

struct StoryEndNextDetailDto {
    /// The reply is several objects, each with some of the keys. A later one overrides an earlier.
    void Read(const Json& data);

    int titleId = 0, gstoryId = 0;
    // The texts are kept as they came: one that no part carries, or null, is none rather than the empty text.
    std::optional<std::string> titleName, gstoryName, caption, thumnailFileName;

    // The whole story
    int storyExchangeFlag = 0, exchangeItemId = 0;
    int point = 0;
    int beforePoint = 0;  // above 0 during a standing sale
    bool timeSaleFlag = false;
    int saleBeforePoint = 0;  // before the time sale
    std::optional<std::string> timeSaleLimit, timeSaleLimitNow;
    std::vector<CouponCheckDto> couponInfoList;

    // The next chapter
    std::optional<std::string> chapterNo;  // a label, such as "Episode 2"
    std::optional<std::string> scriptId;
    int scenarioId = 0;
    int chapterExchangeFlag = 0, chapterExchangeItemId = 0, chapterPoint = 0;
    int releaseFlag = 0, rewardFlag = 0, chapterRewardFlag = 0;

    int nextStoryPoint = 0;
    int memberFreeFlag = 0, noSubscriptionExchangeFlag = 0;
    int firstExchangeStoryFlag = 0;

private:
    void Set(const Json& row);
};

class StoryEndNextDetailDao {
public:
    /// Takes "gstory_id", "chapter_id", "next_chapter_id" and perhaps "recommend_flag".
    static TaskOf<bool> Using(Json sendDic);

    static inline StoryEndNextDetailDto storyEndNextDetailData;
    /// False from the start of a call until its reply is read.
    static inline bool isDone = false;
};
