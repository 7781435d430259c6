/*
 * Loads one page of a story's reviews into static fields, which the review panel reads once the
 * awaited call ends. isDone marks a page as held, so a new story, order or page needs a Reset
 * first.
 */
#include "app/story/review/StoryReviewListDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/story/StoryPaths.h"
#include "framework/Debug.h"
#include "platform/core/Trace.h"

Task StoryReviewListDao::Using(Json sendDic, Action callback) {
    if (isDone) co_return;
    maxPage = 0;
    reviewList.clear();
    ownReviewDic = Json::Object();
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_REVIEW_LIST, std::move(sendDic), true, std::move(callback));
    if (!reply) co_return;
    // Set before the reply is read, so even an unreadable answer counts as held until Reset.
    isDone = true;
    const Json& data = *reply;
    if (!data.IsObject()) co_return;
    try {
        if (data["review_list"].IsArray()) {
            reviewList.reserve(data["review_list"].Size());
            for (const Json& row : data["review_list"].Items()) {
                // Leaves the whole try block: max_page and my_review are then skipped and keep
                // their cleared values.
                if (!row.IsObject()) throw std::runtime_error("a review is not an object");
                reviewList.push_back(row.To<StoryReviewListDto>());
            }
        }
        if (data["max_page"].HasValue()) maxPage = data["max_page"].ToInt();
        if (data["my_review"].IsObject()) ownReviewDic = data["my_review"];
    } catch (const std::runtime_error&) {
        Debug::LogError(std::string("データ取得失敗（インターフェースが異なる）\n") + CurrentTrace());
    }
}
