// The results of one category of the latest search in a popup of their own, read on page by page like the lists.
#pragma once

#include "app/discover/search/MainScrollObserver.h"
#include "app/discover/search/SearchDataStocker.h"
#include "platform/core/Binder.h"

class ScrollView;

class SearchResultListPopup : public Component {
public:
    using APISTAT = MainScrollObserver::APISTAT;
    /// Frames at the end of the list before the next page is asked for.
    static constexpr int kFramesAtEnd = 21;

    static void Describe(Binder<SearchResultListPopup>& bind);
    static SearchResultListPopup& Open(SearchResultDto::Category category);

    void Show(SearchResultDto::Category category);
    void Button_Close();

    SearchResultDto::Category _Category = SearchResultDto::Category::all;
    bool _isOver = false;
    int _ListCount = 0;
    APISTAT m_moreStart = APISTAT::none;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Clear();
    void AddList();
    template <class Item, class Record>
    void CreateItems(const std::optional<Records<Record>>& records);
    Task ReadMore();

    Ref<ScrollView> _ScrollView;
    Ref<Node> _Grid, _ItemBase;
    SearchResultDto::Send _Send;
    int _dragvalueCount = 0;
};
