// The reviews that the home screen recommends, for its block and for the popup behind that.
#pragma once

#include <string>

#include "app/data/Row.h"
#include "app/data/SearchCommentDao.h"
#include "platform/core/Task.h"

// Each list is empty while its call runs and after one that failed.

class HomeRecommendDao {
public:
    static constexpr int HOME_RECOMMEND_TYPE_HOME = 1, HOME_RECOMMEND_TYPE_POPUP = 2;

    static TaskOf<bool> Using();
    /// Starts the call that the next `Using` makes (`CommonWebRequest::CallAhead`).
    static void CallAhead();
    static void Reset() { isDone = false; }
    static std::string HeaderImageFileUrl();

    static inline bool isDone = false;
    static inline Rows<RecommendReviewListDto> recommendReviewHomeList;
    static inline std::string headerImageFileName;
};

class HomeRecommendPopupDao {
public:
    static TaskOf<bool> Using();
    static std::string HeaderImageFileUrl();

    static inline Rows<RecommendReviewListDto> recommendReviewPopupList;
    static inline std::string headerImageFileName;
};
