// The keyword tab's form: a text, a sort, the chosen tags and a category. It turns them into words for the search, and
// after each search shows what was sent: the known tags as chosen, anything else in the text.
#pragma once

#include "app/discover/search/SearchResultDao.h"
#include "app/discover/search/SearchTagDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

class PullDownList;
class SearchTopResultListContainer;
class TextInput;

class SearchFormUI : public Component {
public:
    struct SubTab {
        void Switch(bool active) const;

        Ref<Node> node;
        SearchResultDto::Category category{};
    };

    static constexpr int _FREE_WORD_MAX_LENGTH = 30;

    static void Describe(Binder<SearchFormUI>& bind);
    static Ref<SearchFormUI> Singleton() { return Scene::Single<SearchFormUI>(); }

    void SubmitSearch();
    void Button_Search() { SubmitSearch(); }
    void OnTitleTabSelected() { Choose(SearchResultDto::Category::title); }
    void OnStoryTabSelected() { Choose(SearchResultDto::Category::gstory); }
    void OnCharaTabSelected() { Choose(SearchResultDto::Category::chara); }
    void SwitchSubTab();
    void OnPopupListSelected();
    void OnInputValueChanged();
    /// The Title category searching for one tag, as a chip of the title list asks.
    Task SearchTitleTagId(int tagId);
    void ResetPosition();

    /// A space before each chosen tag.
    std::string TagsToString() const;
    std::string InputMergeToTags() const;

    SearchResultDto::Category _CurrentCategory = SearchResultDto::Category::gstory;
    std::vector<SearchTagDto::Tag> _tagStack;
    SearchResultDao::SortOrderPair _sortOrder;
    Event<SearchResultDto::Category> OnSubTabSwitched;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { isReady_ = true; }

private:
    void Choose(SearchResultDto::Category category);
    void ShowSubTabs();
    Task ShowLatest();
    void SetPopupList();
    void TagButtonItem_OnTagSelected(const SearchTagDto::Tag& tag, bool selected);
    void SearchFormUI_OnSearchComplete();

    Ref<TextInput> _InputField;
    Ref<PullDownList> _popUpList;
    Ref<Node> _ScrollView;
    std::array<SubTab, 3> subTabs_;
    bool _autoInput = false;
    bool _initedSubTab = false;
    int _popupListCallCount = 0;
    /// From the first frame after the start, by when the sort list has told of its first value.
    bool isReady_ = false;
};
