#include "app/discover/search/UIController.h"

#include "app/core/SessionData.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/search/SearchFormUI.h"
#include "app/discover/search/SearchMessage.h"
#include "app/discover/search/SearchTopResultListContainer.h"
#include "app/discover/search/TagButtonItem.h"
#include "app/discover/search/TagListContainer.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(UIController);

namespace {

/// The form stays put until the results have moved this far.
constexpr float kStill = 10;
constexpr float kSubTabGap = 4;

void ShowTab(Node& tab, bool active) {
    tab.Find("Underline").SetActive(active);
    tab.Find<Label>("Label").color = Theme::GetColor(active ? "navy" : "inactive");
}

}  // namespace

void UIController::Describe(Binder<UIController>& bind) {
    bind.Field("titlesPanel", &UIController::_Panel_Titles);
    bind.Field("searchPanel", &UIController::_Panel_Search);
    bind.Field("commentPanel", &UIController::_Panel_Comment);
    bind.Field("searchForm", &UIController::_SearchFormPanel);
    bind.Field("subTabs", &UIController::_SubTabRoot);
    bind.Field("lists", &UIController::_ContainersTable);
    bind.Field("titleTab", &UIController::_Tab_Title);
    bind.Field("searchTab", &UIController::_Tab_Search);
    bind.Field("commentTab", &UIController::_Tab_Comment);
    bind.Field("scrollView", &UIController::_ScrollView);
    bind.Field("tags", &UIController::_TagListContainer);
    bind.Handler("Tab_SwithToTitle", &UIController::Tab_SwithToTitle);
    bind.Handler("Tab_SwithToSearch", &UIController::Tab_SwithToSearch);
    bind.Handler("Tab_SwithToComment", &UIController::Tab_SwithToComment);
    bind.Handler("Button_ScrollUp", &UIController::Button_ScrollUp);
}

void UIController::OnCreate() {
    _IniSearchFormPanelPos = _SearchFormPanel->position;
    _IniSubTabRootPos = _SubTabRoot->position;
    _IniContainersTablePos = _ContainersTable->position;
    formTravel_ = _IniSearchFormPanelPos.y - _IniSubTabRootPos.y + 44;
    _ScrollView->onDragStart.Add(Bind([this] { _DragStart = _isOnTap = true; }));
    _ScrollView->onDragEnd.Add(Bind([this] { _isOnTap = false; }));
    _ScrollView->onStopped.Add(Bind([this] { _DragStart = false; }));
    SearchTopResultListContainer::OnDisplayed.Add(Bind([this](int count) { ScrollInit(count); }));
    _Tab_Title->Find<Label>("Label").SetText(Message::SearchStrings::SelectByTitle);
    _Tab_Search->Find<Label>("Label").SetText(Message::SearchStrings::FindByKeyWord);
    _Tab_Comment->Find<Label>("Label").SetText(Message::SearchStrings::FindByComment);
    _Tab_Comment->SetActive(MasterDao::functionDao.isEnableReview());
}

// A link that names this screen's keyword or comment tab has stored it before the screen was loaded.
void UIController::OnStart() {
    switch (SessionData::Get(SEARCHTOP_TAB)) {
        case SearchTopTab::search: return Tab_SwithToSearch();
        case SearchTopTab::comment: return Tab_SwithToComment();
        default: return Tab_SwithToTitle();
    }
}

void UIController::Switch(SearchTopTab tab, const char* logButton) {
    tab_ = tab;
    ShowTab(*_Tab_Title, tab == SearchTopTab::title);
    ShowTab(*_Tab_Search, tab == SearchTopTab::search);
    ShowTab(*_Tab_Comment, tab == SearchTopTab::comment);
    _Panel_Titles->SetActive(tab == SearchTopTab::title);
    _Panel_Search->SetActive(tab == SearchTopTab::search);
    _Panel_Comment->SetActive(tab == SearchTopTab::comment);
    SessionData::Set(SEARCHTOP_TAB, tab);
    if (tab != SearchTopTab::title) ScrollInit();
    if (!logButton) return;
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_BUTTON_TAP, ToString(SessionData::Get(SCENE_NAME)), "",
                                         logButton, ""));
}

void UIController::Tab_SwithToTitle() {
    Switch(SearchTopTab::title, "SearchTitle");
}

void UIController::Tab_SwithToSearch() {
    Switch(SearchTopTab::search, "SearchWord");
}

void UIController::Tab_SwithToSearchTitle(int tagId) {
    Switch(SearchTopTab::search, nullptr);
    if (const Ref<SearchFormUI> form = SearchFormUI::Singleton()) form->StartTask(form->SearchTitleTagId(tagId));
}

void UIController::Tab_SwithToComment() {
    Switch(SearchTopTab::comment, "SearchComment");
}

TagListContainer& UIController::Tags() const {
    return *_TagListContainer;
}

void UIController::ShowResultList(SearchResultDto::Category category) {
    for (auto* list : _ContainersTable->AllBelow<SearchTopResultListContainer>(Node::Search::All)) {
        list->SetActive(list->_category == category);
    }
}

void UIController::SetSubTabPos() {
    // The tag view hangs from the form's top; the category tabs go right under it, and the lists under them.
    const Node& view = _TagListContainer->GetNode();
    const float tagsBottom = _IniSearchFormPanelPos.y + view.position.y - _TagListContainer->Height();
    const float before = _IniSubTabRootPos.y;
    _IniSubTabRootPos.y = tagsBottom - kSubTabGap - 22;
    _SubTabRoot->position = _IniSubTabRootPos;
    _ContainersTable->position.y += _IniSubTabRootPos.y - before;
    _IniContainersTablePos = _ContainersTable->position;
    formTravel_ = _IniSearchFormPanelPos.y - _IniSubTabRootPos.y + 44;
}

void UIController::resetSearchTag(const std::string& tagName) {
    if (Node* button = _TagListContainer->Root().TryFind(tagName)) button->Get<TagButtonItem>().UnSelected();
}

void UIController::ScrollInit(int) {
    _DragStart = false;
    _ScrollView->StopMoving();
    _ScrollView->ResetPosition();
    _SearchFormPanel->position = _IniSearchFormPanelPos;
    _SubTabRoot->position = _IniSubTabRootPos;
}

void UIController::OnUpdate() {
    if (!_DragStart || !_Panel_Search->IsActive()) return;
    PlaceMovingParts(_ScrollView->GetNode().position.y);
}

// The form goes with the results until it is out of sight; the category tabs go with them up to the header.
void UIController::PlaceMovingParts(float y) {
    if (y < kStill) {
        _SearchFormPanel->position = _IniSearchFormPanelPos;
        _SubTabRoot->position = _IniSubTabRootPos;
        return;
    }
    if (pinnedSubTabY_ == 0) pinnedSubTabY_ = _IniSearchFormPanelPos.y - 22;
    _SearchFormPanel->position = {_IniSearchFormPanelPos.x, _IniSearchFormPanelPos.y + std::min(y, formTravel_)};
    _SubTabRoot->position = {0, std::min(_IniSubTabRootPos.y + y, pinnedSubTabY_)};
}
