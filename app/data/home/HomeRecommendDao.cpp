/*
 * Fetches the recommended reviews for the home screen and for the popup, one call with a different
 * type for each. Both Using methods empty their list, await the reply and leave the reading to
 * ReadReviews.
 */
#include "app/data/home/HomeRecommendDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "framework/Debug.h"

namespace {

Json Request(int type) {
    return {{"home_recommend_type", type}};
}

TaskOf<std::optional<Json>> Ask(int type) {
    return CommonWebRequest::Api(KestleConfig::API_GET_HOME_RECOMMEND, Request(type));
}

bool ReadReviews(const std::optional<Json>& reply, Rows<RecommendReviewListDto>& reviews, std::string& headerImage) {
    if (!reply) return false;
    try {
        // Anything but an array leaves the list as the caller cleared it and still counts as
        // success, so true does not promise any reviews.
        if ((*reply)["recommend_review_list"].IsArray()) reply->Required("recommend_review_list", reviews);
        reply->Optional("header_image_file_name", headerImage);
        return true;
    } catch (const std::runtime_error& error) {
        Debug::LogError("データ取得失敗（インターフェースが異なる）");
        Debug::LogException(error);
        return false;
    }
}

}  // namespace

void HomeRecommendDao::CallAhead() {
    CommonWebRequest::CallAhead(KestleConfig::API_GET_HOME_RECOMMEND, Request(HOME_RECOMMEND_TYPE_HOME));
}

TaskOf<bool> HomeRecommendDao::Using() {
    recommendReviewHomeList.clear();
    const std::optional<Json> reply = co_await Ask(HOME_RECOMMEND_TYPE_HOME);
    // Marks that a reply came, even if ReadReviews then fails on it and the result is false.
    if (reply) isDone = true;
    co_return ReadReviews(reply, recommendReviewHomeList, headerImageFileName);
}

std::string HomeRecommendDao::HeaderImageFileUrl() {
    // The name is joined to the domain without a test for an empty one, so ask only after a reply
    // has brought it.
    return MasterDao::mSrcDomain + headerImageFileName;
}

TaskOf<bool> HomeRecommendPopupDao::Using() {
    // Emptied before the await, so reviews of an earlier call are not shown while waiting or after
    // a failure.
    recommendReviewPopupList.clear();
    const std::optional<Json> reply = co_await Ask(HomeRecommendDao::HOME_RECOMMEND_TYPE_POPUP);
    co_return ReadReviews(reply, recommendReviewPopupList, headerImageFileName);
}

std::string HomeRecommendPopupDao::HeaderImageFileUrl() {
    return MasterDao::mSrcDomain + headerImageFileName;
}
