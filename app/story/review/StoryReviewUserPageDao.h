// One reader's page: the profile, a page of the reviews they wrote, their best stories and a page of the reviews
// they liked. A value is replaced only when a reply carries it, so a reply that leaves a list out keeps the last one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct StoryReviewUserPageReviewDto {
    void Read(const Json& row);

    int LikeCount() const { return likeCount; }
    /// A negative count is refused and the count kept.
    void LikeCount(int value) {
        if (value >= 0) likeCount = value;
    }

    int uStoryReviewId = 0, mGstoryId = 0, ratingNumber = 0;
    // A text that the reply leaves out or sends as null is none, as every text here.
    std::optional<std::string> reviewTitle, comment, editDate;
    int likeFlag = 0, spoilFlag = 0, privateFlag = 0, reportStatus = 0;
    std::optional<std::string> nickname;

private:
    int likeCount = 0;
};

struct StoryReviewUserPageBestStoryDto {
    void Read(const Json& row);

    int mGstoryId = 0, rank = 0;
    std::optional<std::string> reviewTitle, comment;
    int spoilFlag = 0, privateFlag = 0, reportStatus = 0;
};

class StoryReviewUserPageDao {
public:
    static void Reset() { isDone = false; }
    /// Ends at once while a reply is held.
    static Task Using(Json sendDic);
    /// The address of the profile picture; empty for none.
    static std::string ImageFileName();
    static const StoryReviewUserPageBestStoryDto* GetBestStoryDto(int rank);

    static inline bool isDone = false;
    static inline int pageType = 0, mProfileImageId = 0;
    static inline std::optional<std::string> imageFileName, nickname;
    static inline int privateFlag = 0, totalLikeCount = 0, reviewCount = 0, readStoryCount = 0, readTitleCount = 0;
    static inline std::optional<std::string> introduction, name;
    static inline int birthday = 0;
    static inline int reviewListMaxPage = 0, reviewListSortType = 0, likeListMaxPage = 0, likeListSortType = 0;
    static inline std::vector<StoryReviewUserPageReviewDto> reviewList, likeList;
    static inline std::vector<StoryReviewUserPageBestStoryDto> bestStoryList;
};
