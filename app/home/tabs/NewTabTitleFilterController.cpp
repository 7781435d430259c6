/*
 * Runs the filter panel: it opens and folds it, keeps the chosen titles and the box's state, and
 * hands both to NewTabController when the reader decides. Taps on titles, the box and the reset
 * change only this component's state and colours; the tab's list stays as it is until
 * OnDecideButton. Opening and deciding also move the scrolled contents, and each then calls
 * TakePlace on HomeScroll so that the move doesn't count as the reader's.
 */
#include "app/home/tabs/NewTabTitleFilterController.h"

#include "app/core/widgets/HomeScroll.h"
#include "app/data/MasterDao.h"
#include "app/home/tabs/NewTabController.h"
#include "app/home/tabs/NewTabDao.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(NewTabTitleFilterController);

namespace {

// Dereferenced unchecked while the program starts, so both codes must stay in a form that
// Color::Parse accepts.
const Color kWhite = *Color::Parse(NewTabTitleFilterController::ColorCodeWhite);
const Color kBlue = *Color::Parse(NewTabTitleFilterController::ColorCodeBlue);

void SetIconButtons(bool areShown) {
    if (auto* scroll = Scene::FindComponent<HomeScroll>()) {
        areShown ? scroll->ShowButtonGroupAndHideTopLink() : scroll->HideButtonGroupAndHideTopLink();
    }
}

}  // namespace

void NewTabTitleFilterController::Describe(Binder<NewTabTitleFilterController>& bind) {
    bind.Field("FilterPanel", &NewTabTitleFilterController::filterPanel_);
    bind.Field("TitleButtonBase", &NewTabTitleFilterController::titleButtonBase_);
    bind.Field("HomeContentsPanel", &NewTabTitleFilterController::homeContentsPanel_);
    bind.Handler("OnTapTitleFilterButton", &NewTabTitleFilterController::OnTapTitleFilterButton);
    bind.Handler("OnNotExchangeCheck", &NewTabTitleFilterController::OnNotExchangeCheck);
    bind.Handler("OnResetButton", &NewTabTitleFilterController::OnResetButton);
    bind.Handler("OnDecideButton", &NewTabTitleFilterController::OnDecideButton);
}

void NewTabTitleFilterController::OnCreate() {
    titleGrid_ = Find("FilterPanel/ScrollPanel/Grid");
}

// The title buttons are built at the first tap, from newTitleList as it is then, and reused at
// every later opening, which is how their colours last. The same tap closes an open panel, and
// then leaves the places of the carousel and the list alone.
void NewTabTitleFilterController::OnTapTitleFilterButton() {
    if (!isTitleCreate_) {
        SetTitleButtonList(NewTabDao::newTitleList);
        titleButtonBase_->SetActive(false);
        titleGrid_->Get<Grid>().Reposition();
        isTitleCreate_ = true;
    }
    if (isOpen_) return Close();
    SetIconButtons(false);
    Fold(true);
    moveTitleFilterButton();
    filterPanel_->Find<ScrollView>("ScrollPanel").ResetPosition();
}

void NewTabTitleFilterController::moveTitleFilterButton() {
    // The carousel goes up out of the way, and the list scrolls up under the panel, but never further than the
    // carousel's height.
    if (Node* announce = Scene::TryFind("Announce")) announce->position.y = HomeAnnounceBannerPosY;
    Node* contents = Scene::TryFind("ContentsPanel");
    if (!contents) return;
    float y = contents->position.y;
    // A list already at the limit or past it keeps its place. Below it, the list moves by what the
    // filter lacks to its own limit: with the filter at 250 and the list at 100, y becomes 100 +
    // (296 - 250) = 146; from 190 it would be 236, and is held at 212.
    if (y < ContentsPanelTopLimitPosY) {
        y += TitleFilterTopLimitPosY - GetNode().position.y;
        if (y >= ContentsPanelTopLimitPosY) y = ContentsPanelTopLimitPosY;
    }
    contents->Get<ScrollView>().MoveTo({contents->position.x, y});
    // Moved by code and not by the reader, so the icon buttons stay hidden.
    if (auto* scroll = Scene::FindComponent<HomeScroll>()) scroll->TakePlace();
}

// The choice stays selected though it isn't applied, so the panel shows it again at the next
// opening.
void NewTabTitleFilterController::Close() {
    if (!isOpen_) return;
    SetIconButtons(true);
    Fold(false);
}

// Only turns the arrow and shows or hides the panel. The icon buttons are left to the callers,
// since closing brings them back and deciding does not.
void NewTabTitleFilterController::Fold(bool isOpen) {
    isOpen_ = isOpen;
    auto& arrow = Find<TweenRotation>("FilterButton/Arrow");
    isOpen ? arrow.PlayReverse() : arrow.PlayForward();
    filterPanel_->SetActive(isOpen);
}

void NewTabTitleFilterController::SetTitleButtonList(const std::vector<int>& titleIds) {
    for (int titleId : titleIds) {
        // An id that the master table lacks gets no button, and a title without a name gets a
        // blank one.
        if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId))
            CreateTitleButton(titleId, title->name.value_or(""));
    }
}

void NewTabTitleFilterController::CreateTitleButton(int titleId, const std::string& name) {
    Node& button = titleButtonBase_->Clone(*titleGrid_);
    // The id is the node's name, by which OnTapTitleButton finds the button again.
    button.name = std::to_string(titleId);
    button.scale = {1, 1};
    button.Find<Label>("Label").SetText(name);
    Paint(button, std::ranges::find(selectedTitleIdList_, titleId) != selectedTitleIdList_.end());
    button.Get<TapArea>().onTap.Set(Bind(&NewTabTitleFilterController::OnTapTitleButton, titleId));
    button.SetActive(true);
}

void NewTabTitleFilterController::OnTapTitleButton(int titleId) {
    Node* button = titleGrid_->TryFind(std::to_string(titleId));
    if (!button) return;
    const auto selected = std::ranges::find(selectedTitleIdList_, titleId);
    // Kept as a flag because the erase below makes the iterator invalid, and Paint still needs the
    // answer after it.
    const bool wasSelected = selected != selectedTitleIdList_.end();
    if (wasSelected) {
        selectedTitleIdList_.erase(selected);
    } else {
        selectedTitleIdList_.push_back(titleId);
    }
    Paint(*button, !wasSelected);
}

void NewTabTitleFilterController::Paint(Node& button, bool isSelected) const {
    button.Get<Widget>().color = isSelected ? kBlue : kWhite;
    button.Find<Label>("Label").color = isSelected ? kWhite : kBlue;
}

void NewTabTitleFilterController::OnNotExchangeCheck() {
    isCheckNotExchange_ = !isCheckNotExchange_;
    ShowCheck();
}

void NewTabTitleFilterController::ShowCheck() const {
    Find<Sprite>("FilterPanel/NotExchangeCheck").SetSprite(isCheckNotExchange_ ? "btn_check_on" : "btn_check_off");
}

// Clears the choice in the panel alone. A filter already applied to the tab stays until the reader
// decides, which then passes no titles and an unticked box and so brings the blocks back.
void NewTabTitleFilterController::OnResetButton() {
    for (Node* button : titleGrid_->Children()) Paint(*button, false);
    selectedTitleIdList_.clear();
    isCheckNotExchange_ = false;
    ShowCheck();
}

void NewTabTitleFilterController::OnDecideButton() {
    if (auto* tab = Scene::FindComponent<NewTabController>()) {
        tab->SetLayoutWithTitleFilter(selectedTitleIdList_, isCheckNotExchange_);
    }
    homeContentsPanel_->ResetPosition();
    // The icon buttons stay hidden until the list is scrolled: the reset is the code's move, not the reader's.
    if (auto* scroll = Scene::FindComponent<HomeScroll>()) scroll->TakePlace();
    // Fold and not Close, which would show the icon buttons at once.
    Fold(false);
}
