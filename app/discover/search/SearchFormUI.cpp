/*
 * Gathers the form's tags, text, sort and category into calls of the scene's Search, and rebuilds
 * the form from `_Send` when a search completes. The handlers change the state and then meet in
 * SubmitSearch; ShowLatest alone calls Search with the words sent before. Three flags hold back
 * unwanted searches: _initedSubTab during the first tab display, isReady_ while the sort list
 * starts up, and _autoInput while the form writes its own text.
 */
#include "app/discover/search/SearchFormUI.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/discover/search/SearchMessage.h"
#include "app/discover/search/SearchTopSceneController.h"
#include "app/discover/search/TagButtonItem.h"
#include "app/discover/search/UIController.h"
#include "platform/data/Text.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Label.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextInput.h"

using Category = SearchResultDto::Category;

REGISTER_COMPONENT(SearchFormUI);

void SearchFormUI::Describe(Binder<SearchFormUI>& bind) {
    bind.Field("input", &SearchFormUI::_InputField);
    bind.Field("sortList", &SearchFormUI::_popUpList);
    bind.Field("scrollView", &SearchFormUI::_ScrollView);
    // The slots 0, 1 and 2 have to keep the order of the labels array in OnStart, which names the
    // tabs by index.
    bind.Field<Ref<Node>>("titleTab", [](SearchFormUI& form, Ref<Node> tab) {
        form.subTabs_[0] = {tab, Category::title};
    });
    bind.Field<Ref<Node>>("storyTab", [](SearchFormUI& form, Ref<Node> tab) {
        form.subTabs_[1] = {tab, Category::gstory};
    });
    bind.Field<Ref<Node>>("charaTab", [](SearchFormUI& form, Ref<Node> tab) {
        form.subTabs_[2] = {tab, Category::chara};
    });
    bind.Handler("Button_Search", &SearchFormUI::Button_Search);
    bind.Handler("OnTitleTabSelected", &SearchFormUI::OnTitleTabSelected);
    bind.Handler("OnStoryTabSelected", &SearchFormUI::OnStoryTabSelected);
    bind.Handler("OnCharaTabSelected", &SearchFormUI::OnCharaTabSelected);
    bind.Handler("OnPopupListSelected", &SearchFormUI::OnPopupListSelected);
    bind.Handler("OnInputValueChanged", &SearchFormUI::OnInputValueChanged);
}

void SearchFormUI::OnCreate() {
    // The event belongs to the class and not to one button, so a single subscription hears all tag
    // buttons.
    TagButtonItem::OnTagSelected.Add(Bind(&SearchFormUI::TagButtonItem_OnTagSelected));
}

void SearchFormUI::OnStart() {
    if (const Ref<SearchTopSceneController> scene = SearchTopSceneController::Singleton()) {
        scene->OnSearchComplete.Add(Bind(&SearchFormUI::SearchFormUI_OnSearchComplete));
    }
    OnSubTabSwitched.Add(Bind([this](Category) { ResetPosition(); }));
    SetPopupList();
    const char* labels[] = {Message::SearchStrings::LabelTitle, Message::SearchStrings::LabelStory,
                            Message::SearchStrings::LabelChara};
    for (int index = 0; index < 3; ++index) subTabs_[index].node->Find<Label>("Label").SetText(labels[index]);
    _InputField->SetHint(Message::SearchStrings::InputFieldStr);
    _CurrentCategory = Category::gstory;
    // This first call shows the tab without searching. It comes after the subscription above, so
    // the list's position is reset here too.
    SwitchSubTab();
    if (SessionData::Get(SessionDataKey::SEARCHTOP_TAB) == SearchTopTab::search) StartTask(ShowLatest());
}

// Back on the keyword tab, the latest search of the run is shown again, from the pages kept.
Task SearchFormUI::ShowLatest() {
    co_await NextFrame();
    const auto& sent = SearchTopSceneController::_Send;
    const Ref<SearchTopSceneController> scene = SearchTopSceneController::Singleton();
    // Without an earlier search, or with one that had no words, the form stays as OnStart left it.
    if (!sent || (sent->tags.empty() && sent->free_words.empty()) || !scene) co_return;
    const auto& presets = SearchResultDao::_SortOrderPair();
    const auto preset = std::ranges::find_if(presets, [&](const SearchResultDao::SortOrderPair& pair) {
        return pair.sortType == sent->sort_type && pair.orderType == sent->order_type;
    });
    // A sort that is not among the presets, such as hit, leaves the default that SetPopupList
    // chose.
    if (preset != presets.end()) {
        _sortOrder = *preset;
        _popUpList->SetValue(preset->title, Notify::No);
    }
    // No sub-tab stands for `all`, so the category set in OnStart is kept.
    if (sent->category != Category::all) _CurrentCategory = sent->category;
    // SwitchSubTab would not do here: by now it also searches, and it would send the form's own
    // input, which does not yet hold the earlier words.
    ShowSubTabs();
    scene->Search(" " + sent->org_search_words(), _sortOrder, _CurrentCategory);
}

void SearchFormUI::SetPopupList() {
    _popUpList->Clear();
    for (const auto& preset : SearchResultDao::_SortOrderPair()) _popUpList->items.push_back(preset.title);
    _sortOrder = SearchResultDao::_SortOrderPair().front();
    _popUpList->SetValue(_sortOrder.title, Notify::No);
}

std::string SearchFormUI::TagsToString() const {
    std::string words;
    for (const SearchTagDto::Tag& tag : _tagStack) words += " " + tag.name;
    return words;
}

// The tag "office" and the text "romance" give " office romance". A field whose value equals its
// hint counts as untouched, so the hint is never searched for.
std::string SearchFormUI::InputMergeToTags() const {
    const std::string tags = TagsToString();
    const std::string& typed = _InputField->Value();
    return typed == Message::SearchStrings::InputFieldStr ? tags : tags + " " + typed;
}

void SearchFormUI::SubmitSearch() {
    if (const Ref<SearchTopSceneController> scene = SearchTopSceneController::Singleton()) {
        scene->Search(InputMergeToTags(), _sortOrder, _CurrentCategory);
    }
}

void SearchFormUI::Choose(Category category) {
    // Tapping the open category neither searches again nor moves its list.
    if (category == _CurrentCategory) return;
    _CurrentCategory = category;
    SwitchSubTab();
}

void SearchFormUI::SubTab::Switch(bool active) const {
    node->Find("Underline").SetActive(active);
    node->Find<Label>("Label").color = Theme::GetColor(active ? "navy" : "inactive");
}

// The list is shown before the search, whose answer may already be at hand and laid out at once: searched first, a
// kept answer would be laid out into a list still hidden, and the category would open without its results.
void SearchFormUI::SwitchSubTab() {
    ShowSubTabs();
    // The exchange returns the old flag: false on the call from OnStart, true from then on, so
    // each later switch searches.
    if (std::exchange(_initedSubTab, true)) SubmitSearch();
    OnSubTabSwitched(_CurrentCategory);
}

void SearchFormUI::ShowSubTabs() {
    for (const SubTab& tab : subTabs_) tab.Switch(tab.category == _CurrentCategory);
    if (const Ref<UIController> ui = UIController::Singleton()) ui->ShowResultList(_CurrentCategory);
}

void SearchFormUI::OnPopupListSelected() {
    ++_popupListCallCount;
    // The list hands back only a title, so the titles of the presets have to differ. An unknown
    // title leaves the sort as it was.
    const auto preset = std::ranges::find(SearchResultDao::_SortOrderPair(), _popUpList->Value(),
                                          &SearchResultDao::SortOrderPair::title);
    if (preset == SearchResultDao::_SortOrderPair().end()) return;
    _sortOrder = *preset;
    // Only a choice searches, not the list's telling of its first value as the screen starts. Counting notifications
    // instead, two for a list's filling and its first value, would leave the reader's first choice unsorted: this list
    // tells of its filling not at all, and of its first value at most once.
    if (isReady_) SubmitSearch();
}

// Typing alone does not search, but clearing the field does, with the chosen tags only. A text of
// 35 UTF-16 units is cut to 30; should the cut bring another notification, that length passes the
// check and nothing repeats.
void SearchFormUI::OnInputValueChanged() {
    const std::string& value = _InputField->Value();
    if (value.empty()) {
        if (!_autoInput) SubmitSearch();
    } else if (Text::Utf16Length(value) > _FREE_WORD_MAX_LENGTH) {
        _InputField->SetValue(Text::Utf16Substring(value, 0, _FREE_WORD_MAX_LENGTH));
    }
}

void SearchFormUI::TagButtonItem_OnTagSelected(const SearchTagDto::Tag& tag, bool selected) {
    // Tags are compared by id. Selecting one that is already held ends here without a search, so
    // _tagStack gets no duplicate from a button.
    const auto found = std::ranges::find(_tagStack, tag.m_search_tag_id, &SearchTagDto::Tag::m_search_tag_id);
    if (selected && found != _tagStack.end()) return;
    if (selected) _tagStack.push_back(tag);
    if (!selected && found != _tagStack.end()) _tagStack.erase(found);
    SubmitSearch();
}

// Splits the sent words between buttons and text. If "office" and "foo" were sent as tags, "love"
// as a free word, and only "office" is a loaded tag, _tagStack gets "office" and the field reads
// "foo love".
void SearchFormUI::SearchFormUI_OnSearchComplete() {
    const auto& sent = SearchTopSceneController::_Send;
    if (!sent) return;
    _tagStack.clear();
    std::vector<std::string> text;
    for (const std::string& name : sent->tags) {
        bool isKnown = false;
        for (const SearchTagDto::Tag& tag : SearchTagDao::m_Dto.m_Response._tags) {
            if (tag.name != name) continue;
            _tagStack.push_back(tag);
            isKnown = true;
        }
        if (!isKnown) text.push_back(name);
    }
    text.insert(text.end(), sent->free_words.begin(), sent->free_words.end());
    // A search by known tags alone writes an empty text. Without the flag, OnInputValueChanged
    // would take that for the reader clearing the field and search again, and each completed
    // search could start the next.
    _autoInput = true;
    _InputField->SetValue(Text::Join(text, " "));
    _autoInput = false;
}

Task SearchFormUI::SearchTitleTagId(int tagId) {
    if (_CurrentCategory == Category::title) co_await NextFrame();
    _CurrentCategory = Category::title;
    SwitchSubTab();
    if (const Ref<UIController> ui = UIController::Singleton()) {
        // This has to come before the clear below, because the names of the buttons to reset are
        // read from _tagStack.
        for (const SearchTagDto::Tag& tag : _tagStack) ui->resetSearchTag(tag.name);
    }
    _tagStack.clear();
    // An id that is not among the loaded tags leaves _tagStack empty, so the search goes out
    // without a tag.
    for (const SearchTagDto::Tag& tag : SearchTagDao::m_Dto.m_Response._tags) {
        if (tag.m_search_tag_id == tagId) _tagStack.push_back(tag);
    }
    SubmitSearch();
    co_await NextFrame();
}

void SearchFormUI::ResetPosition() {
    // Does nothing when no scroll view is bound or the node carries no ScrollView.
    if (auto* view = _ScrollView ? _ScrollView->TryGet<ScrollView>() : nullptr) view->ResetPosition();
}
