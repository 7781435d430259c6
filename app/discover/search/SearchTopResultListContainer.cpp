/*
 * Fills one category's list in the keyword tab from the cached search results and reads on as the
 * screen scrolls. A completed search starts LineUp, which clears the list and draws the first
 * page; a scroll down starts ReadMore, which fetches and adds the next. Both work only for the
 * category chosen in the search form, and a completed search empties the other lists. When nothing
 * is found, recommended stories take the place of the empty notice if there are banners. Clear
 * raises searchCount_, by which a page still on its way finds out that its list is gone.
 */
#include "app/discover/search/SearchTopResultListContainer.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/search/SearchFormUI.h"
#include "app/discover/search/SearchMessage.h"
#include "app/discover/search/SearchResultItems.h"
#include "app/discover/search/SearchResultListPopup.h"
#include "app/discover/search/SearchTagDao.h"
#include "app/discover/search/SearchTopSceneController.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/input/Input.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using Category = SearchResultDto::Category;

REGISTER_COMPONENT(SearchTopResultListContainer);

namespace {

bool IsCurrent(Category category) {
    // Without a form no category is current, so a completed search leaves the list empty and
    // scrolling does not read on.
    const Ref<SearchFormUI> form = SearchFormUI::Singleton();
    return form && form->_CurrentCategory == category;
}

}  // namespace

void SearchTopResultListContainer::Describe(Binder<SearchTopResultListContainer>& bind) {
    bind.Field("category", &SearchTopResultListContainer::_category);
    bind.Field("header", &SearchTopResultListContainer::_HeaderLabel);
    bind.Field("empty", &SearchTopResultListContainer::_EmptyLabel);
    bind.Field("grid", &SearchTopResultListContainer::_Grid);
    bind.Field("item", &SearchTopResultListContainer::_ItemBase);
    bind.Field("recommend", &SearchTopResultListContainer::recommendObject);
    bind.Handler("OpenPopup", &SearchTopResultListContainer::OpenPopup);
}

void SearchTopResultListContainer::OpenPopup() {
    SearchResultListPopup::Open(_category);
}

void SearchTopResultListContainer::OnCreate() {
    SetUp();
}

void SearchTopResultListContainer::SetUp() {
    // A second pass would add the handlers again. The flag is raised first, so an observer or
    // scene that is absent now is not looked for by a later call.
    if (std::exchange(isSetUp_, true)) return;
    if (const Ref<MainScrollObserver> observer = MainScrollObserver::Singleton()) {
        observer->OnScrollDown.Add(Bind(&SearchTopResultListContainer::SearchTopResultListContainer_OnScrollDown));
    }
    if (const Ref<SearchTopSceneController> scene = SearchTopSceneController::Singleton()) {
        scene->OnSearchComplete.Add(Bind(&SearchTopResultListContainer::SearchTopResultListContainer_OnSearchComplete));
        scene->OnSearchError.Add(Bind(&SearchTopResultListContainer::SearchTopResultListContainer_OnSearchError));
    }
    if (recommendObject) {
        recommendObject->Find<Label>("recommendEmptyLabel").SetText(Message::SearchStrings::ResultEmptyStory);
        recommendObject->Find<Label>("ContentHeader/Label").SetText(Message::SearchStrings::RecommendHomeMessage);
        // On a first visit the tags, which bring the recommendations, arrive after the lists are made.
        if (SearchTagDao::isDone) SetBanner(SearchTagDao::RecommendGstoryIdList());
    }
}

void SearchTopResultListContainer::OnStart() {
    // Both tables are indexed by the value of Category, so a new category needs an entry in each;
    // the first entry is for all, which has no text.
    const char* headers[] = {"", Message::SearchStrings::LabelTitle, Message::SearchStrings::LabelStory,
                             Message::SearchStrings::LabelChara};
    const char* empties[] = {"", Message::SearchStrings::ResultEmptyTitle, Message::SearchStrings::ResultEmptyStory,
                             Message::SearchStrings::ResultEmptyChara};
    _HeaderLabel->SetText(headers[static_cast<int>(_category)]);
    _EmptyLabel->Find<Label>("Label").SetText(empties[static_cast<int>(_category)]);
    Clear();
}

bool SearchTopResultListContainer::HasRecommendations() const {
    // Counts the banners made, not the ids received, since CreateBanner passes over stories the
    // catalogue lacks.
    return recommendObject && recommendObject->Find("BannerGrid").ChildCount() > 0;
}

void SearchTopResultListContainer::Clear() {
    _ListCount = 0;
    // Marks the rows so far as outdated: a ReadMore begun at 4 finds 5 and drops its page.
    ++searchCount_;
    _EmptyLabel->SetActive(!HasRecommendations());
    if (recommendObject) recommendObject->SetActive(HasRecommendations());
    _Grid->DestroyChildren();
    _Grid->Get<Arranger>().Reposition();
    // The see-more button stays parked: the list reads on in place.
    Find("SeeAll").SetActive(false);
}

void SearchTopResultListContainer::SearchTopResultListContainer_OnSearchComplete() {
    // Stopped first, or a LineUp still waiting for its frame could go on working on the list after
    // it is cleared.
    _LineUpRoutine.Stop();
    if (!IsCurrent(_category)) {
        Clear();
        OnDisplayed(_ListCount);
        return;
    }
    if (!_Send) _Send.emplace();
    SearchResultDto::Send::Copy(*_Send, *SearchTopSceneController::_Send);
    const Ref<SearchTopSceneController> scene = SearchTopSceneController::Singleton();
    // Taken when the search completes, for LineUp to use a frame later; without a scene the search
    // counts as answered.
    isUnanswered_ = scene && !scene->isAnswered;
    _isOver = false;
    _LineUpRoutine = StartTask(LineUp());
}

void SearchTopResultListContainer::SearchTopResultListContainer_OnSearchError() {
    _LineUpRoutine.Stop();
    Clear();
    OnDisplayed(_ListCount);
}

void SearchTopResultListContainer::SearchTopResultListContainer_OnScrollDown() {
    if (IsCurrent(_category)) StartTask(ReadMore());
}

Task SearchTopResultListContainer::LineUp() {
    Clear();
    co_await NextFrame();
    // The category may have changed during the frame; the list then stays empty and OnDisplayed is
    // not called.
    if (!IsCurrent(_category)) co_return;
    // Copied whole, so setting the first page's range leaves _Send->limit_min, from which ReadMore
    // counts on.
    SearchResultDto::Send first = *_Send;
    first.limit_min = 0;
    first.limit_max = SearchResultDao::_LIMIT_MAX_DEFAULT;
    // A page that is not cached counts like an empty one. With neither rows nor an unanswered
    // search, what Clear chose stays on show: the banners or the notice.
    if (AddPage(first).value_or(0) > 0) {
        _EmptyLabel->SetActive(false);
        if (recommendObject) recommendObject->SetActive(false);
    } else if (isUnanswered_) {
        // The search went unanswered, which is not to say that nothing matches.
        _EmptyLabel->SetActive(false);
        if (recommendObject) recommendObject->SetActive(false);
    }
    co_await NextFrame();
    OnDisplayed(_ListCount);
}

template <class Item, class Record>
void SearchTopResultListContainer::CreateItems(const Records<Record>& records) {
    for (const auto& record : records) AddResultItem<Item>(*_ItemBase, *_Grid, _ListCount++, *record);
}

std::optional<int> SearchTopResultListContainer::AddPage(const SearchResultDto::Send& send) {
    std::optional<int> count;
    // The item type is named by the caller and the record type follows from the page. The count
    // stays without a value when there is no cache or no page, and is 0 for an empty page.
    const auto add = [&]<class Item>(const auto& page) {
        if (!page) return;
        CreateItems<Item>(*page);
        count = static_cast<int>(page->size());
    };
    if (const SearchDataStocker* cache = SearchDataStocker::Current()) {
        switch (_category) {
            case Category::title: add.template operator()<SearchTopResultTitle>(cache->GetTitleListRange(send)); break;
            case Category::gstory:
                add.template operator()<SearchTopResultGStory>(cache->GetGStoryListRange(send));
                break;
            case Category::chara: add.template operator()<SearchTopResultChara>(cache->GetCharaListRange(send)); break;
            default: break;
        }
    }
    _Grid->Get<Arranger>().Reposition();
    return count;
}

Task SearchTopResultListContainer::ReadMore() {
    // Recommendations on show mean there are no results to continue.
    if (recommendObject && recommendObject->IsActiveSelf()) co_return;
    if (_isOver || !_Send) {
        m_moreStart = APISTAT::displayFinish;
        co_return;
    }
    m_moreStart = APISTAT::apiStart;
    _Send->category = _category;
    _Send->limit_min += SearchResultDao::_LIMIT_MAX_DEFAULT;
    _Send->limit_max = SearchResultDao::_LIMIT_MAX_DEFAULT;
    // A copy with its own words, because a search that completes during the wait writes to _Send.
    const SearchResultDto::Send next = *_Send;
    const int search = searchCount_;
    co_await SearchResultDao::Using(next);
    // A search that completed meanwhile has rebuilt the list; this page belongs to the one before.
    if (search == searchCount_) {
        m_moreStart = APISTAT::displaying;
        // A page that did not come ends the list, as an empty one does, until the next search.
        if (AddPage(next).value_or(0) == 0) _isOver = true;
    }
    // Reached for a dropped page too, so neither the state nor the observer is left waiting for
    // it.
    m_moreStart = APISTAT::displayFinish;
    if (const Ref<MainScrollObserver> observer = MainScrollObserver::Singleton()) observer->CallBackedScrollDown();
}

void SearchTopResultListContainer::SetBanner(const std::vector<int>& gstoryIds) {
    Node* grid = recommendObject ? recommendObject->TryFind("BannerGrid") : nullptr;
    // Banners are made once; a later call with other ids changes nothing.
    if (!grid || grid->ChildCount() > 0) return;
    for (int id : gstoryIds) CreateBanner(id);
    grid->Get<Arranger>().Reposition();
    // Done only while no rows are drawn, as Clear would remove them; here it swaps the notice for
    // the new banners.
    if (_ListCount == 0) Clear();
}

void SearchTopResultListContainer::CreateBanner(int gstoryId) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    if (!story) return;
    // The title is needed for its logo, so a story whose title has no row gets no banner.
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story->titleId);
    if (!title) return;
    Node& banner = recommendObject->Find("BannerBase").Clone(recommendObject->Find("BannerGrid"));
    banner.name = std::to_string(gstoryId);
    banner.SetActive(true);
    banner.Get<Button>().onTap.Set(Bind(&SearchTopResultListContainer::ShowPopupStoryDetail, gstoryId));
    banner.Find<Label>("Text").SetText(story->name.value_or(""));
    LazyLoadTexture::Show(
        banner.Find<Picture>("Texture"), story->ImgUrl(),
        [loading = Ref<Node>(banner.Find("Loading")), picture = Ref<Node>(banner.Find("Texture"))](auto&) {
            if (loading) loading->SetActive(false);
            if (picture) picture->Get<TweenAlpha>().Restart();
        });
    LazyLoadTexture::Show(banner.Find<Picture>("TitleLogo"), title->ImgUrl());
}

void SearchTopResultListContainer::ShowPopupStoryDetail(int gstoryId) {
    Debug::Log("CLICK.STORYID:" + std::to_string(gstoryId));
    // No catalogue check is made here, as CreateBanner makes a banner only for a story that has a
    // row.
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_SEARCH_TOP_RESULT_LIST_CONTAINER);
    OpenStoryDetail(gstoryId);
}
