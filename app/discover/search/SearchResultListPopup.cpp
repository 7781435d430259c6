/*
 * Shows one category of the latest search as a scrolling list and adds a page when the end is
 * held. Show fills the first page from the cached results. Later a drag takes m_moreStart from
 * none to dragStart, ReadMore takes it through the loading states to displayFinish, and the scroll
 * coming to rest returns it to none. A drag counts only from none, so one made during a load
 * starts no second load.
 */
#include "app/discover/search/SearchResultListPopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/discover/search/SearchMessage.h"
#include "app/discover/search/SearchResultDao.h"
#include "app/discover/search/SearchResultItems.h"
#include "app/discover/search/SearchTopSceneController.h"
#include "platform/input/Input.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/ScrollView.h"

using Category = SearchResultDto::Category;

REGISTER_COMPONENT(SearchResultListPopup);

void SearchResultListPopup::Describe(Binder<SearchResultListPopup>& bind) {
    bind.Field("scrollView", &SearchResultListPopup::_ScrollView);
    bind.Field("grid", &SearchResultListPopup::_Grid);
    bind.Field("item", &SearchResultListPopup::_ItemBase);
    bind.Handler("Button_Close", &SearchResultListPopup::Button_Close);
}

SearchResultListPopup& SearchResultListPopup::Open(Category category) {
    auto& popup = CommonPopupManager::ShowPopup<SearchResultListPopup>("Prefabs/Scene/SearchTop/SearchResultListPopup");
    popup.Show(category);
    return popup;
}

void SearchResultListPopup::OnCreate() {
    _ScrollView->onDragStart.Add(Bind([this] {
        if (m_moreStart == APISTAT::none) m_moreStart = APISTAT::dragStart;
    }));
    _ScrollView->onStopped.Add(Bind([this] {
        if (m_moreStart != APISTAT::displayFinish) return;
        m_moreStart = APISTAT::none;
        _dragvalueCount = 0;
    }));
}

void SearchResultListPopup::Show(Category category) {
    // The popup pages on its own copy of the numbers, so raising limit_min here leaves the
    // screen's request alone.
    if (SearchTopSceneController::_Send) SearchResultDto::Send::Copy(_Send, *SearchTopSceneController::_Send);
    _isOver = false;
    _Category = category;
    Clear();
    AddList();
}

void SearchResultListPopup::Button_Close() {
    CommonPopupManager::ClosePopup();
}

void SearchResultListPopup::Clear() {
    _Grid->DestroyChildren();
    _ListCount = 0;
    _ScrollView->ResetPosition();
}

template <class Item, class Record>
void SearchResultListPopup::CreateItems(const std::optional<Records<Record>>& records) {
    // A page that is not cached and an empty page both end the paging.
    if (!records || records->empty()) {
        _isOver = true;
        return;
    }
    // _ListCount runs on across pages, so names stay distinct: after rows 0 to 19 the next page
    // starts at 20.
    for (const auto& record : *records) AddResultItem<Item>(*_ItemBase, *_Grid, _ListCount++, *record);
}

void SearchResultListPopup::AddList() {
    const SearchDataStocker* cache = SearchDataStocker::Current();
    if (!cache) return;
    switch (_Category) {
        case Category::chara: CreateItems<SearchResultChara>(cache->GetCharaListRange(_Send)); break;
        case Category::gstory: CreateItems<SearchResultGstory>(cache->GetGStoryListRange(_Send)); break;
        case Category::title: CreateItems<SearchResultTitle>(cache->GetTitleListRange(_Send)); break;
        default: break;
    }
    _Grid->Get<Arranger>().Reposition();
}

void SearchResultListPopup::OnUpdate() {
    if (m_moreStart != APISTAT::dragStart) return;
    // Frames at the end add up while the state is dragStart and need not follow one another: 10, a
    // scroll back, then 11 more make 21.
    if (_ScrollView->Amount() >= 1) ++_dragvalueCount;
    if (_dragvalueCount >= kFramesAtEnd) StartTask(ReadMore());
}

Task SearchResultListPopup::ReadMore() {
    if (_isOver) {
        // Goes to displayFinish without a request, so the next stop still returns the state to
        // none.
        m_moreStart = APISTAT::displayFinish;
        co_return;
    }
    m_moreStart = APISTAT::apiStart;
    _Send.category = _Category;
    // Moves to the next page before asking, since both the request and AddList take the range from
    // _Send.
    _Send.limit_min += SearchResultDao::_LIMIT_MAX_DEFAULT;
    _Send.limit_max = SearchResultDao::_LIMIT_MAX_DEFAULT;
    if (!co_await SearchResultDao::Using(_Send)) {
        // Asked for again at the next drag past the end.
        _Send.limit_min -= SearchResultDao::_LIMIT_MAX_DEFAULT;
        // Told once the finger is off the list, which would not hear of its release under the message.
        co_await WaitWhile([] { return Input::IsPressed(); });
        // Straight to none, as the wait above has already seen the release; the next drag counts
        // from zero.
        m_moreStart = APISTAT::none;
        _dragvalueCount = 0;
        co_return co_await CommonPopupManager::Tell(Message::SearchFailed);
    }
    m_moreStart = APISTAT::displaying;
    AddList();
    m_moreStart = APISTAT::displayFinish;
}
