/*
 * Fetches one reader's page and keeps it in static fields that the page's popup reads directly.
 * Using sends a request while isDone is false, so whoever wants fresh data calls Reset first. Take
 * and TakeList keep the last value when a key is absent, while Fill, used for the rows of a list,
 * falls back to zero or none.
 */
#include "app/story/review/StoryReviewUserPageDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryPaths.h"
#include "framework/Debug.h"
#include "platform/core/Trace.h"

namespace {

// Present and not null, or the field keeps its value.
void Take(const Json& data, const char* key, int& field) {
    if (data[key].HasValue()) field = data[key].ToInt();
}

void Take(const Json& data, const char* key, std::optional<std::string>& field) {
    if (data[key].HasValue()) field = data[key].ToText();
}

// Null reads as nothing here, not as the value before.
void Fill(const Json& row, const char* key, int& field) {
    field = row[key].HasValue() ? row[key].ToInt() : 0;
}

void Fill(const Json& row, const char* key, std::optional<std::string>& field) {
    field = row[key].HasValue() ? std::optional(row[key].ToText()) : std::nullopt;
}

template <class T>
void TakeList(const Json& data, const char* key, std::vector<T>& list) {
    // A missing key, a null or another type leaves the last list in place; an empty array is an
    // array and does clear it.
    if (!data[key].IsArray()) return;
    // The rows are read into a list of their own and moved over at the end. If the second of three
    // entries is not an object, the throw leaves the old list whole instead of one new row.
    std::vector<T> rows;
    rows.reserve(data[key].Size());
    for (const Json& row : data[key].Items()) {
        if (!row.IsObject()) throw std::runtime_error(std::string("an entry of ") + key + " is not an object");
        rows.emplace_back().Read(row);
    }
    list = std::move(rows);
}

}  // namespace

void StoryReviewUserPageReviewDto::Read(const Json& row) {
    Fill(row, "u_story_review_id", uStoryReviewId);
    Fill(row, "m_gstory_id", mGstoryId);
    Fill(row, "rating_number", ratingNumber);
    Fill(row, "like_count", likeCount);
    Fill(row, "review_title", reviewTitle);
    Fill(row, "comment", comment);
    Fill(row, "edit_date", editDate);
    Fill(row, "like_flag", likeFlag);
    Fill(row, "spoil_flag", spoilFlag);
    Fill(row, "private_flag", privateFlag);
    Fill(row, "report_status", reportStatus);
    Fill(row, "nickname", nickname);
}

void StoryReviewUserPageBestStoryDto::Read(const Json& row) {
    Fill(row, "m_gstory_id", mGstoryId);
    Fill(row, "rank", rank);
    Fill(row, "review_title", reviewTitle);
    Fill(row, "comment", comment);
    Fill(row, "spoil_flag", spoilFlag);
    Fill(row, "private_flag", privateFlag);
    Fill(row, "report_status", reportStatus);
}

Task StoryReviewUserPageDao::Using(Json sendDic) {
    // A held reply makes this return without a request, whatever sendDic asks for; another page or
    // sort order therefore needs Reset before it.
    if (isDone) co_return;
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_REVIEW_USER_PAGE, std::move(sendDic));
    // Without a reply isDone stays false and the fields stay as they were, so the next call asks
    // again.
    if (!reply) co_return;
    // Set before the fields are read: a reply whose content cannot be read still counts as held
    // until Reset.
    isDone = true;
    const Json& data = *reply;
    if (!data.IsObject()) co_return;
    // Fields are replaced one by one in this order. When one throws, those above it already have
    // their new values and those below keep the old ones; the error ends here in the log and the
    // caller goes on.
    try {
        Take(data, "page_type", pageType);
        Take(data, "m_profile_image_id", mProfileImageId);
        Take(data, "image_file_name", imageFileName);
        Take(data, "nickname", nickname);
        Take(data, "private_flag", privateFlag);
        Take(data, "total_like_count", totalLikeCount);
        Take(data, "review_count", reviewCount);
        Take(data, "read_story_count", readStoryCount);
        Take(data, "read_title_count", readTitleCount);
        Take(data, "introduction", introduction);
        Take(data, "name", name);
        Take(data, "birthday", birthday);
        Take(data, "review_list_max_page", reviewListMaxPage);
        Take(data, "review_list_sort_type", reviewListSortType);
        Take(data, "like_list_max_page", likeListMaxPage);
        Take(data, "like_list_sort_type", likeListSortType);
        TakeList(data, "review_list", reviewList);
        TakeList(data, "best_story_list", bestStoryList);
        TakeList(data, "like_list", likeList);
    } catch (const std::runtime_error&) {
        Debug::LogError(std::string("データ取得失敗（インターフェースが異なる）\n") + CurrentTrace());
    }
}

std::string StoryReviewUserPageDao::ImageFileName() {
    // The name "UNKNOWN" counts as no picture too. The page takes the empty result as its cue to
    // show the NoImage node.
    if (!imageFileName || imageFileName->empty() || *imageFileName == "UNKNOWN") return "";
    return MasterDao::mSrcDomain + MasterDao::SetCacheType(MasterDao::KEY::m_profile_image,
                                                           MasterDao::SUB_KEY::image_file_name, *imageFileName);
}

// Null when no entry has the rank, and the first one if two share it. The pointer leads into
// bestStoryList, so it must not be kept past the next reply that replaces the list.
const StoryReviewUserPageBestStoryDto* StoryReviewUserPageDao::GetBestStoryDto(int rank) {
    const auto found = std::ranges::find(bestStoryList, rank, &StoryReviewUserPageBestStoryDto::rank);
    return found == bestStoryList.end() ? nullptr : &*found;
}
