// One page of a story's reviews with the reader's own review, and the stars a reader gives at a story's end.
//
//     StoryReviewListDao::Reset();
//     co_await StoryReviewListDao::Using({{"m_gstory_id", 101}, {"sort_type", 0}, {"page", 1}}, hidePanel);
#pragma once

#include <vector>

#include "app/data/story/StoryDetailDao.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

class StoryReviewListDao {
public:
    static constexpr int REPORT_STATUS_POSTING = 1, REPORT_STATUS_JUDGE = 2, REPORT_STATUS_REJECT = 3;

    static void Reset() { isDone = false; }
    /// Ends at once while a page is held. `callback` runs only when the call fails. A failed call leaves an empty
    /// page; a review that lacks a key keeps the reviews before it.
    static Task Using(Json sendDic, Action callback = {});

    static inline bool isDone = false;
    static inline std::vector<StoryReviewListDto> reviewList;
    static inline int maxPage = 0;
    /// The reader's own review and standing, as sent; always an object.
    static inline Json ownReviewDic = Json::Object();
};
