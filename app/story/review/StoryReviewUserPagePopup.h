// A reader's page: the profile above three tabbed lists, the reviews they wrote, their best stories and (on one's
// own page) the reviews they liked, each list in pages with its own order. Opened from a review's writer, or as the
// reader's own profile.
//
//     CommonPopupManager::ShowPopup<StoryReviewUserPagePopup>(KestleConfig::POPUP_STORY_REVIEW_USER_PAGE, back)
//         .ShowPopup(reviewId);
#pragma once

#include <array>
#include <string>

#include "app/story/StoryPaths.h"
#include "platform/core/Binder.h"
#include "platform/core/Task.h"

struct StoryReviewUserPageReviewDto;

class StoryReviewUserPagePopup : public Component {
public:
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0, PAGE_DEFAULT = 1, PAGER_COUNT = 5;
    static constexpr int DEFAULT_COMMENT_LINE = 4, DEFAULT_BEST_STORY_COMMENT_LINE = 6;
    static constexpr float DEFAULT_COMMENT_SIZE = 76, DEFAULT_BEST_STORY_COMMENT_SIZE = 114;
    enum TAB { REVIEW = 0, BEST_STORY = 1, LIKE = 2 };
    enum SORT_TYPE { EDIT_NEW = 0, EDIT_OLD = 1, SORT_LIKE = 2, PRIVATE = 3 };
    enum LIKE_SORT_TYPE { LIKE_NEW = 0, LIKE_OLD = 1 };
    enum PAGE_TYPE { OTHERS = 1, SELF = 2 };

    static void Describe(Binder<StoryReviewUserPagePopup>& bind);

    void ShowPopup(int reviewId);
    void ShowPopupProfile();
    void OnTapReviewTab();
    void OnTapBestStoryTab();
    void OnTapLikeTab();
    void OnChangePullDown();
    void OnChangeLikePullDown();
    void OnTapPager(int index);
    void OnProfileEditButton(bool flag);
    void OnTapIconButton();
    void OnCloseButton();
    void OnTapStoryIcon(int mGstoryId);

    // The page's design stands 20 below our popup's middle. The profile, the tabs, the pull-downs and the lists lie
    // in nodes that stand at the design's middle, so that the places the page gives their children are the design's
    // own.
    /// Where the shown list stands and what it shows, by page and tab, in the design's frame.
    struct ListPlace {
        float height, clipCenter, clipHeight, clipOffset;
    };
    static ListPlace ListPlaceOf(PAGE_TYPE page, TAB tab);

    /// A place in the frame of an entry's comment as the design has it, in ours: the design's comment stands 135
    /// right of where ours begins, at the entry's left edge.
    static constexpr Vec2 kDesignCommentToOurs{135, 0};
    static Vec2 InComment(Vec2 designed) { return designed + kDesignCommentToOurs; }

    /// The width of the private block for a name of so many letters.
    static int PrivateBlockWidth(int nameLength);
    /// The introduction on one line.
    static std::string OneLine(std::string text);

    int storyReviewId = 0;
    int profileFlag = 0;
    int userInfoGetFlag = 1;
    bool isFirstDisplay = true;
    bool isReturnEditPopup = false;
    bool isRoll = false;
    bool isStoryDetailOpen = false;
    bool selectIconFlag = false;
    TAB nowSelectTab = REVIEW;
    SORT_TYPE nowSortType = EDIT_NEW;
    LIKE_SORT_TYPE nowLikeSortType = LIKE_NEW;
    PAGE_TYPE nowPageType = OTHERS;
    std::array<int, 3> nowPage{};

private:
    Task StartTask();
    void SetPage();
    void SetUserInfo();
    void CreateContainer();
    void SetSortPulldownList();
    void SetChangeTab();
    void Restart();
    void CreateReviewContainer(TAB tab);
    void CreateReview(TAB tab, int index, StoryReviewUserPageReviewDto& dto);
    void CreateBestStoryContainer();
    void CreateBestStory(int rank);
    void CreatePager(int maxPage, TAB tab);
    void DestroyList(TAB tab);
    void SetStars(Node& info, double score);
    void ChangeLike(Node& like, int flag);
    void OnTapNext(Node& entry);
    void OnTapSpoil(Node& entry);
    Task OnTapLike(Ref<Node> entry, int reviewId);
    Node& Container(TAB tab) const;
    Node& ScrollPanel() const;
    Node& TabObject() const;
    bool IsSelf() const { return nowPageType == SELF; }

    bool isFilling_ = false;
};
