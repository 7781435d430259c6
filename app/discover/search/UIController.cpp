#include "app/discover/search/UIController.h"

#include <cmath>
#include <utility>

#include "app/core/SessionData.h"
#include "app/core/widgets/HomeScroll.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/search/SearchFormUI.h"
#include "app/discover/search/SearchMessage.h"
#include "app/discover/search/SearchTopResultListContainer.h"
#include "app/discover/search/TagButtonItem.h"
#include "app/discover/search/TagListContainer.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(UIController);

namespace {

// How far the results have scrolled decides where the form and the category tabs go: at rest below 10; from there
// the form goes with the results and the tabs stand under the header, at -79; from 230 on the form is out of view at
// 420 and the tabs stand 41 lower, at -120. The form's clip has its origin where -79 puts the tabs' top edge on the
// header tabs' lower edge.
constexpr float kStill = 10, kFormGone = 230;
constexpr float kPinnedSubTabY = -79, kGoneFormY = 420, kPastFormSubTabY = -120;
// Up to two lines of tags the category tabs stand this far under the tag view's place.
constexpr float kSubTabUnderTagView = 30;

void ShowTab(Node& tab, bool active) {
    tab.Find("Underline").SetActive(active);
    tab.Find<Label>("Label").color = Theme::GetColor(active ? "navy" : "inactive");
}

}  // namespace

void UIController::Describe(Binder<UIController>& bind) {
    bind.Field("titlesPanel", &UIController::_Panel_Titles);
    bind.Field("searchPanel", &UIController::_Panel_Search);
    bind.Field("commentPanel", &UIController::_Panel_Comment);
    bind.Field("comment", &UIController::comment_);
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
    _IniScrollPanelOffset = _ScrollView->Get<Panel>().clipOffset;
    _scrollBarValue = _ScrollView->Amount();
    // While the results are dragged the home frame keeps its scroll helpers shown.
    _ScrollView->onDragStart.Add(Bind([this] {
        _DragStart = _isOnTap = true;
        barMovedInDrag_ = false;
        _preScrollY = _ScrollView->GetNode().position.y;
        if (const Ref<HomeScroll> home = HomeScroll::Singleton()) home->isScrollKeywordSearch = true;
    }));
    _ScrollView->onDragEnd.Add(Bind([this] { _isOnTap = false; }));
    // The frame settles its helpers once the bar has stood still for a while; a drag that held the results at an end
    // moved no bar, and the frame is told once they stop instead.
    _ScrollView->onStopped.Add(Bind([this] {
        _DragStart = false;
        if (const Ref<HomeScroll> home = HomeScroll::Singleton()) home->isScrollKeywordSearch = false;
        if (!std::exchange(barMovedInDrag_, true)) ShowScrollBar();
    }));
    SearchTopResultListContainer::OnDisplayed.Add(Bind([this](int count) { ScrollInit(count); }));
    // Each result list hears of the searches from the screen's making, also one that has not been shown yet.
    for (auto* list : _ContainersTable->AllBelow<SearchTopResultListContainer>(Node::Search::All)) list->SetUp();
    _Tab_Comment->SetActive(MasterDao::functionDao.isEnableReview());
    openOn_ = SessionData::Get(SEARCHTOP_TAB);
    Tab_SwithToTitle();
}

void UIController::OnStart() {
    SetHeader();
    GetScrollPanel();
    // A link that names this screen's keyword or comment tab has stored it before the screen was loaded.
    switch (openOn_) {
        case SearchTopTab::search: return Tab_SwithToSearch();
        case SearchTopTab::comment: return Tab_SwithToComment();
        default: return;
    }
}

void UIController::SetHeader() {
    _Tab_Title->Find<Label>("Label").SetText(Message::SearchStrings::SelectByTitle);
    _Tab_Search->Find<Label>("Label").SetText(Message::SearchStrings::FindByKeyWord);
    _Tab_Comment->Find<Label>("Label").SetText(Message::SearchStrings::FindByComment);
    if (!Scene::TryFind("MainCamera/ScrollPanel/Tabs")) return;
    // Under a frame with a tab strip of its own, this screen's strip is tied to the screen and stands 60 lower.
    Node& strip = *_Tab_Title->Parent();
    auto& anchors = strip.Get<Widget>().anchors;
    anchors.Tie(Anchors::Edge::Left, {GetNode(), 0, 0});
    anchors.Tie(Anchors::Edge::Right, {GetNode(), 1, 0});
    anchors.Tie(Anchors::Edge::Bottom, {GetNode(), 0, -60});
    anchors.Tie(Anchors::Edge::Top, {GetNode(), 1, -60});
    strip.Get<Widget>().UpdateAnchors();
    strip.SetParent(GetNode().Parent());
}

void UIController::GetScrollPanel() {
    Node* frame = Scene::TryFind(kScrollPanelPath);
    if (!frame) return;
    scrollPanel = *frame;
    frame->Get<Panel>().clipping = Panel::Clipping::Soft;
    announcePanel = frame->Find("Announce");
    contentsPanel = frame->Find("ContentsPanel");
    if (const Ref<HomeScroll> home = HomeScroll::Singleton()) {
        announcePositionMoveLimit = home->AnnouncePosittionMoveLimit();
    }
    contentsPositionBase = contentsPanel->position;
    contentsPanelClipOffsetBase = contentsPanel->Get<Panel>().clipOffset;
}

void UIController::SetSearchForm() {
    SetLocalY(*contentsPanel, ScrollSpringVerticalLimit);
}

void UIController::SetCommentForm() {
    SetLocalY(*contentsPanel, ScrollSpringVerticalLimit);
}

void UIController::MoveFrame(SearchTopTab tab) {
    if (!contentsPanel) GetScrollPanel();
    // A scene without the home's frame shows its tabs all the same: there is nothing of the frame to move.
    if (!contentsPanel) return;
    auto& contents = contentsPanel->Get<ScrollView>();
    switch (tab) {
        case SearchTopTab::title: contents.SetEnabled(true); return;
        case SearchTopTab::comment: contents.SetEnabled(true); return SetCommentForm();
        case SearchTopTab::search: break;
    }
    contents.StopMoving();
    contents.ResetPosition();
    contentsPanel->Get<Panel>().clipOffset = contentsPanelClipOffsetBase;
    contentsPanel->position = contentsPositionBase;
    if (const Ref<HomeScroll> home = HomeScroll::Singleton()) home->TakePlace();
    SetLocalY(*announcePanel, announcePositionMoveLimit);
    contents.SetEnabled(false);
    SetSearchForm();
}

void UIController::Switch(SearchTopTab tab, const char* logButton) {
    tab_ = tab;
    ShowTab(*_Tab_Title, tab == SearchTopTab::title);
    ShowTab(*_Tab_Search, tab == SearchTopTab::search);
    ShowTab(*_Tab_Comment, tab == SearchTopTab::comment);
    // The comments stand in place of the panels, none of which shows with them.
    _Panel_Titles->SetActive(tab == SearchTopTab::title);
    _Panel_Search->SetActive(tab == SearchTopTab::search);
    _Panel_Comment->SetActive(false);
    comment_->SetActive(tab == SearchTopTab::comment);
    if (tab == SearchTopTab::comment) comment_->position = GRID_POSITION_COMMENT;
    SessionData::Set(SEARCHTOP_TAB, tab);
    if (tab != SearchTopTab::title) ScrollInit();
    MoveFrame(tab);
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

// Up to two lines of tags the category tabs go under the tag view, and the lists move up by as much; from three lines
// on the tag view keeps its height and the tabs their place.
void UIController::SetSubTabPos() {
    const float h0 = _SubTabRoot->position.y;
    if (_TagListContainer->_lineCount <= 2) {
        const Node& view = _TagListContainer->ScrollViewNode();
        const float y = view.TransformTo(*_SubTabRoot->Parent()).Map(Vec2()).y;
        _SubTabRoot->position = {0, y - kSubTabUnderTagView};
        // The form's back ends where the tabs begin, so that it hides nothing of the results that move up under them.
        const float tabsTop = _SubTabRoot->position.y + _SubTabRoot->Get<Widget>().Height() / 2;
        const int formHeight = static_cast<int>(std::round(_IniSearchFormPanelPos.y - tabsTop));
        _SearchFormPanel->Get<Widget>().SetHeight(formHeight);
        _SearchFormPanel->Find<Widget>("Back").SetHeight(formHeight);
    }
    _IniSubTabRootPos = _SubTabRoot->position;
    if (const float d = h0 - _SubTabRoot->position.y; d != 0) {
        _ContainersTable->position = {_ContainersTable->position.x, _ContainersTable->position.y + std::abs(d)};
    }
}

void UIController::resetSearchTag(const std::string& tagName) {
    if (Node* button = _TagListContainer->Root().TryFind(tagName)) button->Get<TagButtonItem>().UnSelected();
}

void UIController::ScrollInit(int) {
    _DragStart = false;
    // Whatever momentum or spring is under way would move the results on.
    _ScrollView->StopMoving();
    _ScrollView->GetNode().position = {0, 0};
    _ScrollView->Get<Panel>().clipOffset = _IniScrollPanelOffset;
    _SearchFormPanel->position = _IniSearchFormPanelPos;
    _SubTabRoot->position = _IniSubTabRootPos;
    _ScrollView->UpdateBar();
}

void UIController::OnUpdate() {
    if (contentsPanel && _SearchFormPanel->IsActive() && _DragStart) {
        PlaceMovingParts(_ScrollView->GetNode().position.y);
    }
    // The bar's change tells the frame which way the results go.
    if (const float value = _ScrollView->Amount(); value != _scrollBarValue) {
        ShowScrollBar();
        _scrollBarValue = value;
        barMovedInDrag_ = true;
    }
}

void UIController::ShowScrollBar() {
    const Ref<HomeScroll> home = HomeScroll::Singleton();
    if (!home) return;
    if (_ScrollView->Amount() > _scrollBarValue) {
        home->isScrollDown = true;
    } else {
        if (!home->isScrollDown && _isOnTap) home->isBottomSpring = false;
        if (!home->isBottomSpring) home->isScrollDown = false;
    }
    home->ShowScrollBar();
}

void UIController::PlaceMovingParts(float y) {
    if (y < kStill) {
        _SearchFormPanel->position = _IniSearchFormPanelPos;
        _SubTabRoot->position = _IniSubTabRootPos;
    } else if (y < kFormGone) {
        _SearchFormPanel->position = {0, _IniSearchFormPanelPos.y + y};
        _SubTabRoot->position = {0, kPinnedSubTabY};
    } else {
        _SearchFormPanel->position = {0, kGoneFormY};
        _SubTabRoot->position = {0, kPastFormSubTabY};
    }
}
