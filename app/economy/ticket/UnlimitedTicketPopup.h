// The stories of one title that a running unlimited ticket opens, by character, a page at a time: holding a drag at
// the end of the list brings the next page.
#pragma once

#include "app/economy/ticket/TicketListPopup.h"

class UnlimitedTicketPopup : public TicketListPopup {
public:
    enum class SCROLL_STATUS { none, dragStart, displaying, displayFinish };

    static constexpr int storyListFirstDisplayCount = 27, storyListMoreDisplayCount = 27;
    /// Frames held at the end before the next page comes.
    static constexpr int ScrollMoreReadDelay = 20;

    static void Describe(Binder<UnlimitedTicketPopup>& bind);

    void ShowUnlimitedTicketPopup(int unlimitedTicketId, int titleId);

protected:
    /// Follows the list's drags from here on, and shows it from its start.
    void OnStart() override;
    void OnUpdate() override;

private:
    Task ShowStoryPopupTask(int unlimitedTicketId, int titleId);
    void SetFilter(int titleId);
    void OnChangePullDown();
    void SetStoryGrid();
    void AddStories(int count);
    void CreateStoryButton(int position, int gstoryId);
    Task ShowMore();
    /// Going back to `none` also forgets the frames counted.
    void SetMoreStart(SCROLL_STATUS status);
    void OnDragStarted();
    void OnStoppedMoving();
    void OnTapStory(int gstoryId);

    std::vector<std::string> charaNameFilterList_;
    std::vector<int> charaIdFilterList_;
    std::vector<int> storyList_;
    int storyListIdx_ = 0;
    int currentFilter_ = 0;
    SCROLL_STATUS moreStart_ = SCROLL_STATUS::none;
    int dragValueCount_ = 0;
};
