// Three ways to read on: the whole story, the next chapter, or the monthly pass. A purchase opens the chapter at once.
#pragma once

#include "app/data/master/MTitleDao.h"
#include "app/data/story/StoryEndNextDetailDao.h"
#include "platform/core/Binder.h"

class BuyNextChapterPopup : public Component {
public:
    static void Describe(Binder<BuyNextChapterPopup>& bind);

    /// Shows the offer that `StoryEndNextDetailDao` holds.
    void OnNextChapterButton(Row<MTitleDto> titleDto, int storyId);

private:
    void ShowPrice(int point);
    void ShowSale(int beforePoint, const std::string& mark);
    Task RunTimeSale();
    void IsSubscriptionMember();

    void OnStoryPurchaseButton();
    void OnChapterPurchaseButton();
    void OnMonthPurchaseButton();
    void OnCloseButton();

    void BeginExchange();
    void EndExchange(bool isWholeStory);
    void OnFreeChapterButton();

    StoryEndNextDetailDto offer_;
    Row<MTitleDto> mTitleDto_;
    int gstoryId_ = 0;
    bool isClose_ = false;
};
