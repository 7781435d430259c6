/*
 * Shows one title's bought stories as buttons cloned into a grid, and loads further pages while
 * the list is held at its end. `ShowPopup` starts with either the first page or a redisplay of the
 * place kept in the session, and new pages are asked for through `AppendPage`. The scroll handlers
 * and `OnUpdate` share `moreStart` as a small state machine that runs from none to dragStart,
 * displaying and displayFinish. Choosing a story stores the place and the flags in the session
 * before the popup closes.
 */
#include "app/personal/bookshelf/BookshelfPopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/bookshelf/BookshelfMessage.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(BookshelfPopup);

void BookshelfPopup::Describe(Binder<BookshelfPopup>& bind) {
    bind.Handler("OnCloseButton", &BookshelfPopup::OnCloseButton);
}

void BookshelfPopup::SetMoreStart(SCROLL_STATUS status) {
    moreStart = status;
    if (status == SCROLL_STATUS::none) _dragvalueCount = 0;
}

void BookshelfPopup::ShowPopup(int titleId) {
    // Until the first update clears this, `OnChangePullDown` returns at once, so a change reported
    // while the popup is being set up does not reload the list.
    isSceneLoadingFlag = true;
    SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, false);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    if (!title) return;

    currentSort = SORT(SessionData::Get(BOOKSHELF_SELECT_STORY_SORT, 0));
    selectedTitleId = titleId;
    grid_ = Find("ScrollPanel/StoryGrid");
    buttonBase_ = Find("ScrollPanel/StoryButtonBase");
    pullDown_ = Find<PullDownList>("SortPullDownBase/SortPullDown");
    pullDown_->onChange.Set(Bind(&BookshelfPopup::OnChangePullDown));
    SetPullDown();

    Find<Label>("TitleLabel").SetText(title->name.value_or(""));
    titleBgColor = title->bgColor1;
    titleChColor = title->textColor1;

    scrollView_ = Find<ScrollView>("ScrollPanel");
    scrollBar_ = Find<ScrollBar>("ScrollBar");
    scrollView_->onDragStart.Set(Bind(&BookshelfPopup::OnDragStarted));
    scrollView_->onDragEnd.Set(Bind(&BookshelfPopup::OnDragFinished));
    scrollView_->onStopped.Set(Bind(&BookshelfPopup::OnStoppedMoving));
    scrollView_->ResetPosition();

    const int previousLimitOffset = SessionData::Get(BOOKSHELF_LIMIT_OFFSET, 0);
    const float previousScrollBarValue = SessionData::Get(BOOKSHELF_POPUP_SCROLL_BAR_VALUE, 0.0f);
    // Either value tells of a reader who left for a story: from a later page, or from the first
    // page with the bar moved, where the offset is 0.
    if (previousLimitOffset >= 1) {
        limitOffset = previousLimitOffset;
        Redisplay(previousLimitOffset, previousScrollBarValue);
    } else if (previousScrollBarValue > 0) {
        Redisplay(previousLimitOffset, previousScrollBarValue);
    } else {
        StartTask(FirstPage());
    }
}

void BookshelfPopup::SetPullDown() {
    pullDown_->Clear();
    pullDown_->items = {Message::ReleaseSelectLabel, Message::PurchasedSelectLabel};
    pullDown_->SetValue(currentSort == RELEASE ? Message::ReleaseSelectLabel : Message::PurchasedSelectLabel);
}

TaskOf<bool> BookshelfPopup::AppendPage() {
    // The number is taken before the wait. If the order changed meanwhile, the answer is dropped;
    // an empty one would otherwise mark the end of the new order's list.
    const int generation = generation_;
    co_await BookshelfPurchasedDao::Using(BookshelfPurchasedDao::Request(selectedTitleId, limitOffset, currentSort));
    const BookshelfPage page = BookshelfPurchasedDao::PurchaseStoryPage();
    if (generation != generation_) co_return false;
    if (page->empty()) {
        _isOver = true;
        co_return false;
    }
    SetStoryList(*page);
    co_return true;
}

Task BookshelfPopup::FirstPage() {
    co_await AppendPage();
}

void BookshelfPopup::SetStoryList(const std::vector<BookshelfDto>& list) {
    // The list is replaced while the buttons are added, so after a second page `storyList` holds
    // that page alone and the grid holds both.
    storyList = list;
    for (const BookshelfDto& record : list) {
        if (const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(record.storyId)) CreateStoryButton(*story);
    }
    grid_->Get<Arranger>().Reposition();
}

void BookshelfPopup::CreateStoryButton(const MGstoryDto& story) {
    Node& button = buttonBase_->Clone(*grid_);
    button.name = std::to_string(story.gstoryId);
    button.scale = {1, 1};
    button.SetActive(true);
    auto& label = button.Find<Label>("Label");
    label.SetText(story.name.value_or(""));
    label.color = titleChColor;
    button.Find<Sprite>("GradationSprite").color = titleBgColor;
    button.Find("NewBand").SetActive(story.newStoryFlag);
    button.Find<Button>("Button").onTap.Set(Bind(&BookshelfPopup::OnTapStory, story.gstoryId));
    Node& texture = button.Find("Texture");
    LazyLoadTexture::Show(texture.Get<Picture>(), story.ImgUrl(), [&texture](const TexturePtr&) {
        texture.Find("Loading").SetActive(false);
        if (auto* fade = texture.TryGet<TweenAlpha>()) fade->Restart();
    });
}

void BookshelfPopup::OnUpdate() {
    if (!isUpdateFrameCall) {
        isSceneLoadingFlag = false;
        isUpdateFrameCall = true;
    }
    // The layout is settled before the bar gets its old value, which is a share of the list's full
    // length. This is done once, and only for a bar that had left the start.
    if (isSetStatusOk && !isSetScrollValue && previousScrollValue > 0) {
        Arranger::Settle(GetNode());
        scrollBar_->SetValue(previousScrollValue);
        isSetScrollValue = true;
    }
    if (moreStart == SCROLL_STATUS::dragStart) {
        // Only updates with the bar at its end count, so the next page is asked for on the 21st of
        // them.
        if (scrollBar_->Value() >= 1.0f) ++_dragvalueCount;
        if (_dragvalueCount > ScrollMoreReadDelay) StartTask(ReadMore());
    }
}

void BookshelfPopup::OnDragStarted() {
    if (moreStart == SCROLL_STATUS::none) {
        moreStart = SCROLL_STATUS::dragStart;
    } else if (moreStart == SCROLL_STATUS::displayFinish) {
        _dragvalueCount = 0;
        moreStart = SCROLL_STATUS::dragStart;
    }
}

void BookshelfPopup::OnStoppedMoving() {
    // A drag, or a page still on its way, keeps its state; only a finished read goes back to none.
    if (moreStart != SCROLL_STATUS::displayFinish) return;
    moreStart = SCROLL_STATUS::none;
    _dragvalueCount = 0;
}

Task BookshelfPopup::ReadMore() {
    if (_isOver) {
        moreStart = SCROLL_STATUS::displayFinish;
        co_return;
    }
    // Leaving dragStart before the wait keeps `OnUpdate` from starting another read for the same
    // drag.
    moreStart = SCROLL_STATUS::displaying;
    limitOffset += BookshelfPurchasedDao::LIMIT_ROW_COUNT;
    co_await AppendPage();
    moreStart = SCROLL_STATUS::displayFinish;
}

void BookshelfPopup::OnChangePullDown() {
    if (isSceneLoadingFlag || pullDown_->Value().empty()) return;
    currentSort = pullDown_->Value() == Message::ReleaseSelectLabel ? RELEASE : GET_DATE;
    SessionData::Set(BOOKSHELF_SELECT_STORY_SORT, int(currentSort));
    grid_->DestroyChildren();
    _isOver = false;
    // Raised before `Reorder` starts, so that its own request carries the new number and one still
    // on its way the old.
    ++generation_;
    StartTask(Reorder());
}

Task BookshelfPopup::Reorder() {
    limitOffset = 0;
    co_await AppendPage();
    scrollView_->ResetPosition();
}

void BookshelfPopup::Redisplay(int previousLimitOffset, float previousScrollBarValue) {
    // The kept place is used once; both values are already held as arguments.
    SessionData::Delete(BOOKSHELF_LIMIT_OFFSET, BOOKSHELF_POPUP_SCROLL_BAR_VALUE);
    const std::vector<BookshelfDto> joined =
        BookshelfPurchasedDao::GetPreviousStockData(selectedTitleId, currentSort, previousLimitOffset);
    if (joined.empty()) {
        StartTask(RedisplayPages(previousScrollBarValue));
        return;
    }
    SetStoryList(joined);
    scrollBar_->SetValue(previousScrollBarValue);
    scrollView_->ResetPosition();
    previousScrollValue = previousScrollBarValue;
    isSetStatusOk = true;
}

Task BookshelfPopup::RedisplayPages(float previousScrollBarValue) {
    // Worked out before the loop, which overwrites `limitOffset`: 72 loads the pages at 0, 36 and
    // 72, each after the one before, so that they are appended in order.
    const int lastOffset =
        limitOffset / BookshelfPurchasedDao::LIMIT_ROW_COUNT * BookshelfPurchasedDao::LIMIT_ROW_COUNT;
    for (int offset = 0; offset <= lastOffset; offset += BookshelfPurchasedDao::LIMIT_ROW_COUNT) {
        limitOffset = offset;
        co_await AppendPage();
    }
    scrollBar_->SetValue(previousScrollBarValue);
    scrollView_->ResetPosition();
    isSetStatusOk = true;
    previousScrollValue = previousScrollBarValue;
}

void BookshelfPopup::OnTapStory(int storyId) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_BOOKSHELF_PURCHASE_TAB);
    // All of this is written before `ClosePopup`, since the scene's callback then reads the first
    // flag to open the story's detail. The second has the purchase tab open this popup again
    // afterwards, with the offset and the bar's value to find its place.
    SessionData::Set(BOOKSHELF_SELECT_STORY_ID, storyId);
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, true);
    SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, true);
    SessionData::Set(BOOKSHELF_LIMIT_OFFSET, limitOffset);
    SessionData::Set(BOOKSHELF_POPUP_SCROLL_BAR_VALUE, scrollBar_->Value());
    CommonPopupManager::ClosePopup();
}

void BookshelfPopup::OnCloseButton() {
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
    SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, false);
    // With the stock emptied, a title opened after this is asked for anew.
    BookshelfPurchasedDao::CleartStockData();
    CommonPopupManager::ClosePopup();
}
