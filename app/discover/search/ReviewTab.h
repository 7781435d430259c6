// The search screen's review tab: the newest reviews and the recommended ones, each a row whose picture opens the
// story. Changing tabs asks the service for both lists again.
#pragma once

#include <string>
#include <vector>

#include "app/data/SearchCommentDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Color.h"

class ScrollView;

/// Sits on the search screen's review panel; the first time the panel is shown it fetches the reviews and then
/// places the tab's content.
class ReviewTab : public Component {
protected:
    void OnCreate() override { StartTask(Open()); }

private:
    Task Open();
    void CreateLayout();
};

class SearchCommentControllor : public Component {
public:
    static constexpr int DEFAULT_COMMENT_LINE = 4;
    static constexpr int DEFAULT_COMMENT_SIZE = 72;

    /// How far the like icon moves left for that count: 8 units a digit beyond the first. A count below 1 moves it
    /// in the recommended list only.
    static int LikeIconShift(int likeCount, int list);

    void OnNewTab() { StartTask(SwitchTab(SearchCommentDao::TAB_NEW)); }
    void OnRecommendTab() { StartTask(SwitchTab(SearchCommentDao::TAB_RECOMMEND)); }
    int SelectedTab() const { return selectTab; }

protected:
    void OnStart() override;

private:
    void SetHomeBanner();
    void SetButtonEvent();
    void SetComment();
    /// Moves a grid's row template beside the grids, hidden, under `name`; `PutBack` returns it to its grid.
    void SetAside(Node& base, const char* name) const;
    void PutBack(Node& base, Node& grid) const;
    template <class Review>
    void CreateRow(Node& grid, const Node& base, const Review& review, int list, int index);
    /// Unfolds the row's text, `height` high in full, and moves what lies below it down by what it gains beyond
    /// DEFAULT_COMMENT_SIZE: the rows after `index` in its list, and its own separator and date.
    void OnTapNextButton(Ref<Node> nextButton, Ref<Node> row, int list, float height, int index);
    void ShowPopupStoryDetail(int storyId, int reviewId, int revieType);
    Task AddReviewHistory(int storyId, int reviewId, int revieType);
    Task SwitchTab(int tab);
    void StyleTabs();

    Ref<Node> mReviewBannerTable, mNewGrid, mRecommendGrid, newTab, recommendTab;
    Ref<Node> mNewBase, mRecommendBase;  // the row templates
    ScrollView* scrollView = nullptr;
    int selectTab = SearchCommentDao::TAB_RECOMMEND;
    Color selectColor = Color::Rgb(0xCE5296);
    bool isSwitching = false;
    int newListIdx = 0, recommendListIdx = 0;
};
