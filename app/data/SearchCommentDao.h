// The two lists of the search screen's review tab: the newest reviews and the recommended ones. A recommended row is
// also the row of the home screen's recommendations.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct LatestReviewListDto {
    LatestReviewListDto() = default;
    /// Every key is required; null makes an empty row.
    explicit LatestReviewListDto(const Json& data) { Read(data); }
    void Read(const Json& row);

    int storyReviewId = 0, gstoryId = 0;
    std::string reviewTitle, reviewComment;
    std::string editDate;  // as the server writes it
    int likeCount = 0, ratingNumber = 0;
    std::string storyTitle, storyIconUrl;
};

struct RecommendReviewListDto {
    RecommendReviewListDto() = default;
    /// The title and the favourite flag may be missing; null makes an empty row.
    explicit RecommendReviewListDto(const Json& data) { Read(data); }
    void Read(const Json& row);

    int storyReviewId = 0, gstoryId = 0, titleId = 0;
    std::string reviewTitle, reviewComment;
    int likeCount = 0, ratingNumber = 0;
    std::string storyTitle, storyIconUrl;
    int reviewGetType = 0;  // how the server picked it; sent back when its story is opened
    int favoriteFlag = 0;   // the story is on the reader's to-read list
};

class SearchCommentDao {
public:
    static constexpr int TAB_NEW = 1, TAB_RECOMMEND = 2;

    /// Asks once until `Reset`. `callback` runs after each failed attempt. A row that lacks a key ends the reading
    /// there: what came before it stays.
    static Task Using(Json sendDic = {}, Action callback = {});
    static void Reset() { isDone = false; }
    /// The reading of a reply that came.
    static void Read(const Json& data);

    static const std::vector<LatestReviewListDto>& LatestReviewList() { return latestReviewList; }
    static const std::vector<RecommendReviewListDto>& RecommendReviewList() { return recommendReviewList; }

    static inline bool isDone = false;
    static inline std::vector<LatestReviewListDto> latestReviewList;
    static inline std::vector<RecommendReviewListDto> recommendReviewList;
};
