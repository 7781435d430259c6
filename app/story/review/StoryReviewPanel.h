// The full-screen list of one story's reviews, which slides up over a story's or a title's detail: a page at a time,
// newest or recommended first, with likes, spoilers shown on a tap, long reviews folded, reports, the reviewers'
// pages and the reader's own review. It lives on the frame of the main scenes; its list is the frame's child
// "StoryReviewPanel".
//
//     if (auto panel = StoryReviewPanel::Singleton()) panel->OnTapReviewList(gstoryId);
#pragma once

#include <vector>

#include "platform/core/Binder.h"
#include "platform/core/Scene.h"
#include "platform/core/Task.h"

struct StoryReviewListDto;

class StoryReviewPanel : public Component {
public:
    enum MAIN_TAB { NEW = 0, LIKE = 1 };
    static constexpr int FLAG_OFF = 0, FLAG_ON = 1, PAGE_DEFAULT = 1, PAGER_COUNT = 5;
    static constexpr int DEFAULT_COMMENT_LINE = 13;
    static constexpr float DEFAULT_COMMENT_SIZE = 482;
    static constexpr float OPEN_Y = 0, SHUT_Y = -854, SNAP_BACK_Y = -100;

    static void Describe(Binder<StoryReviewPanel>& bind);
    static Ref<StoryReviewPanel> Singleton() { return Scene::Single<StoryReviewPanel>(); }

    /// Where the pager's buttons go, and which arrows lead anywhere.
    struct PagerPlan {
        int start = 1;
        bool back = false, go = false;
        int prev = 0, next = 0, end = 0;
        std::vector<int> pages;  // the numbers shown, in order
    };
    static PagerPlan PlanPager(int nowPage, int maxPage);
    /// Fills the stars under `info`'s "ReviewPanel", whole stars only.
    static void SetReviewPanel(Node& info, float score);

    void OnTapReviewList(int id);
    void OnTapCloseReviewList();
    void OnTapNewTab();
    void OnTapLikeTab();
    void OnTapPager(int index);
    void OnTapReview(int id);
    void OnTapProfile(int reviewId);
    void OnTapNext(Node& item);
    void OnTapReport(int reviewId, std::string name, std::string comment);
    void OnTapSpoil(Node& item);
    Task OnTapLike(Ref<Node> item, int reviewId);
    void Restart();

    int gstoryId = 0;
    int nowPage = PAGE_DEFAULT;
    bool isDestroyView = true;
    bool isRoll = false;
    static inline int NOW_TAB = LIKE;  // kept from one opening to the next
    std::vector<int> gstoryIdList;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task StartTask();
    void SetLayout();
    void SetChangeTab(int changeTab);
    void CreateReview(int index, const StoryReviewListDto& dto);
    void ChangeLike(Node& like, int flag);
    void CreatePager(int maxPage);
    void SetGoBackPage(bool backFlag, bool goFlag);
    void DestroyList();
    void RepositionTables(Node& item);
    Task ReviewListOpen(float positionY);
    Task ReviewListClose(float positionY);
    void OnPressHeader();
    void FollowFinger();
    void OnDragEnd();

    Node& Root() const;
    void FitToScreen();
    Ref<Node> root_;
    bool firstFlag_ = false;
    bool backFlag_ = false;
    bool isDrag_ = false;
    Vec2 tapStartPosition_;
    /// Where the list rests, and where the layout put it for a screen 854 high.
    Vec2 scrollPanelPosition_, laidOutScrollPanelPosition_;
};
