#include "app/story/clear/StoryRatingRegistDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

TaskOf<bool> StoryRatingRegistDao::Using(Json sendDic) {
    // A failure must not thank the reader for an earlier rating.
    RatingStatus = 0;
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_STORY_RATING_REGIST, std::move(sendDic));
    co_return ReadReply(reply, [](const Json& data) { data.Required("rating_status", RatingStatus); });
}
