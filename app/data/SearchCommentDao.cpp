/*
 * Fetches the two review lists of the search screen and keeps them in static members that outlive
 * the call. `Using` empties both lists, awaits the reply and hands it to `Read`, which raises
 * `isDone` and fills the lists through `ReadList`. While `isDone` is up, `Using` returns at once,
 * so `Reset` has to come before a refresh.
 */
#include "app/data/SearchCommentDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "framework/Debug.h"

namespace {

// A value that is not an array leaves `rows` as it was. A row whose constructor throws ends the
// loop with the earlier ones kept: if the third of five lacks "rating_number", two stay.
template <class Row>
void ReadList(const Json& data, std::string_view key, std::vector<Row>& rows) {
    const Json list = data[key];
    if (!list.IsArray()) return;
    rows.clear();
    rows.reserve(list.Size());
    for (const Json& item : list.Items()) rows.emplace_back(item);
}

}  // namespace

void LatestReviewListDto::Read(const Json& row) {
    if (row.IsNull() || row.IsAbsent()) return;
    row.Required("u_story_review_id", storyReviewId);
    row.Required("m_gstory_id", gstoryId);
    row.Required("review_title", reviewTitle);
    row.Required("review_comment", reviewComment);
    row.Required("edit_date", editDate);
    row.Required("like_count", likeCount);
    row.Required("rating_number", ratingNumber);
    row.Required("story_title", storyTitle);
    row.Required("story_icon_url", storyIconUrl);
}

void RecommendReviewListDto::Read(const Json& row) {
    if (row.IsNull() || row.IsAbsent()) return;
    row.Required("u_story_review_id", storyReviewId);
    row.Required("m_gstory_id", gstoryId);
    row.Optional("m_title_id", titleId);
    row.Required("review_title", reviewTitle);
    row.Required("review_comment", reviewComment);
    row.Required("like_count", likeCount);
    row.Required("rating_number", ratingNumber);
    row.Required("story_title", storyTitle);
    row.Required("story_icon_url", storyIconUrl);
    row.Required("review_get_type", reviewGetType);
    row.Optional("favorite_flag", favoriteFlag);
}

Task SearchCommentDao::Using(Json sendDic, Action callback) {
    if (isDone) co_return;
    latestReviewList = {};
    recommendReviewList = {};
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_REVIEW_SEARCH, std::move(sendDic), true, std::move(callback));
    if (reply) Read(*reply);
}

void SearchCommentDao::Read(const Json& data) {
    // Raised before the reading, so a reply of the wrong shape also counts as answered and is not
    // asked for again until `Reset`.
    isDone = true;
    if (!data.IsObject()) return;
    try {
        // Both lists share one try: a bad row here leaves the recommended reviews unread.
        ReadList(data, "latest_review_list", latestReviewList);
        ReadList(data, "recommend_review_list", recommendReviewList);
    } catch (const JsonError& error) {
        Debug::LogError("データ取得失敗（インターフェースが異なる）");
        Debug::LogException(error);
    }
}
