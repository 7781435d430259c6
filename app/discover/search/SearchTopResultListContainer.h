// The results of one category under the keyword form: the first page when a search completes, a further page of ten
// each time the reader drags past the end. The story list shows recommended stories when it has no results.
#pragma once

#include "app/discover/search/MainScrollObserver.h"
#include "app/discover/search/SearchDataStocker.h"
#include "platform/core/Binder.h"

class Grid;
class Label;

class SearchTopResultListContainer : public Component {
public:
    using APISTAT = MainScrollObserver::APISTAT;

    /// Raised with the number of items each time a list has been laid out or cleared.
    static inline Event<int> OnDisplayed;

    static void Describe(Binder<SearchTopResultListContainer>& bind);

    void SearchTopResultListContainer_OnSearchComplete();
    void SearchTopResultListContainer_OnSearchError();
    void SearchTopResultListContainer_OnScrollDown();
    /// Hears of the searches and of the drags past the end from the screen's making, shown or not. Once.
    void SetUp();
    void Clear();
    /// The recommended stories, which stand in for the results of a story search that found none.
    void SetBanner(const std::vector<int>& gstoryIds);
    /// All the results of this category, in a popup of their own.
    void OpenPopup();

    SearchResultDto::Category _category = SearchResultDto::Category::title;
    int _ListCount = 0;
    bool _isOver = false;
    bool isUnanswered_ = false;  // the search that built the list brought no answer
    APISTAT m_moreStart = APISTAT::none;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task LineUp();
    Task ReadMore();
    /// The cache's page for `send`, one item each. Gives the number of records; none when the page is not held.
    std::optional<int> AddPage(const SearchResultDto::Send& send);
    template <class Item, class Record>
    void CreateItems(const Records<Record>& records);
    bool HasRecommendations() const;
    void CreateBanner(int gstoryId);
    void ShowPopupStoryDetail(int gstoryId);

    Ref<Label> _HeaderLabel;
    Ref<Node> _EmptyLabel, _Grid, _ItemBase, recommendObject;
    std::optional<SearchResultDto::Send> _Send;
    /// Counts the searches, so that a page asked for before the latest one is dropped.
    int searchCount_ = 0;
    TaskHandle _LineUpRoutine;
    bool isSetUp_ = false;
};
