// The stories bought in one title, in pages of 36 that the server sorts: the next page comes when the reader holds the
// list at its end, and a reader back from a story finds the pages and the place as they were.
#pragma once

#include "app/personal/bookshelf/BookshelfDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Color.h"

class PullDownList;
class ScrollBar;
class ScrollView;

class BookshelfPopup : public Component {
public:
    enum SORT { RELEASE = 0, GET_DATE = 1 };
    enum class SCROLL_STATUS { none, dragStart, apiStart, apiComplete, displayStart, displaying, displayFinish };
    static constexpr int ScrollMoreReadDelay = 20;

    static void Describe(Binder<BookshelfPopup>& bind);

    void ShowPopup(int titleId);
    void OnChangePullDown();
    void OnTapStory(int storyId);
    void OnCloseButton();
    void OnDragStarted();
    void OnDragFinished() {}
    void OnStoppedMoving();

    SCROLL_STATUS MoreStart() const { return moreStart; }
    void SetMoreStart(SCROLL_STATUS status);

    int selectedTitleId = 0;
    SORT currentSort = RELEASE;
    std::vector<BookshelfDto> storyList;
    Color titleBgColor, titleChColor;
    int limitOffset = 0;
    bool _isOver = false;
    SCROLL_STATUS moreStart = SCROLL_STATUS::none;
    int _dragvalueCount = 0;
    bool isSceneLoadingFlag = false;
    bool isUpdateFrameCall = false;
    bool isSetStatusOk = false;
    bool isSetScrollValue = false;
    float previousScrollValue = 0;

protected:
    void OnUpdate() override;

private:
    void SetPullDown();
    Task FirstPage();
    Task ReadMore();
    Task Reorder();
    void Redisplay(int previousLimitOffset, float previousScrollBarValue);
    Task RedisplayPages(float previousScrollBarValue);
    /// Asks for the page at `limitOffset` and appends it, or marks the end. True when it had stories.
    TaskOf<bool> AppendPage();
    void SetStoryList(const std::vector<BookshelfDto>& list);
    void CreateStoryButton(const struct MGstoryDto& story);

    Ref<Node> grid_, buttonBase_;
    Ref<ScrollView> scrollView_;
    Ref<ScrollBar> scrollBar_;
    Ref<PullDownList> pullDown_;
    /// Bumped by an order change, so that a page asked for in the old order is not appended to the new.
    int generation_ = 0;
};
