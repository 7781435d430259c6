/*
 * Keeps a list screen's choices in the permanent store under one event's id, draws its division
 * buttons, tabs and notices, and opens a vote according to the status that the DAO reads for it. A
 * screen drops another event's choices before it reads its own, and lays out the group panel after
 * building the buttons, because the layout reads the height they gave the background. The link
 * component compares the scroll bar's value frame by frame and hides its links when the bar
 * reports a change. A numbered check then waits for stillness and starts the fade that brings them
 * back.
 */
#include "app/vote/VoteListParts.h"

#include <cmath>

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VotePaths.h"
#include "app/vote/VotePopup.h"
#include "app/vote/data/VoteTicketDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Curve.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

using namespace Tarnix;

REGISTER_COMPONENT(VoteLinkButtons);

void VoteListParts::DropChoicesOfOtherEvent(int voteId) {
    using namespace PrefsDataKey;
    const std::string stored = TXPermanentData::GetData(VOTE_ID);
    // An empty store counts as another event, so a first visit also clears the keys and writes the
    // id.
    if (!stored.empty() && stored == std::to_string(voteId)) return;
    for (const char* key : {VOTEOFFICE_SELECT_MENU_SORT_MULTI, VOTEOFFICE_SELECT_MENU_SORT_GROUP,
                            VOTEOFFICE_SELECT_GROUP_SORT, VOTEOFFICE_POPUP_TITLE_SORT_MULTI,
                            VOTEOFFICE_POPUP_TITLE_SORT_GROUP, VOTERANKING_SELECT_TAB, VOTERANKING_SELECT_GROUP_SORT}) {
        TXPermanentData::Delete(key);
    }
    // The id is written after the deletions, so a run cut short between them clears the keys again
    // next time.
    TXPermanentData::SetData(VOTE_ID, std::to_string(voteId));
}

// A missing value and one that is not a number both give the fallback, so callers need no check of
// their own.
int VoteListParts::StoredInt(const std::string& key, int fallback) {
    return Text::TryParseInt(TXPermanentData::GetData(key)).value_or(fallback);
}

void VoteListParts::StoreInt(const std::string& key, int value) {
    TXPermanentData::SetData(key, std::to_string(value));
}

// Replaces whatever buttons the grid holds, so it can run again for new groups. `chosen` is the
// caller's own variable: a 0 in it becomes the first group's id, while any other id stays, even if
// no group has it.
void VoteListParts::BuildGroupButtons(Node& block, const std::vector<Group>& groups, int& chosen,
                                      const std::function<Action(const Group&)>& onTap) {
    Node& grid = block.Find("GroupGrid");
    Node& base = block.Find("GroupButtonBase");
    base.SetActive(false);
    for (Node* button : grid.Children()) button->Destroy();
    for (const Group& group : groups) {
        Node& button = base.Clone(grid);
        button.name = std::to_string(group.id);
        button.SetActive(true);
        button.Find<Label>("Label").SetText(group.name);
        button.Get<Button>().onTap.Set(onTap(group));
        if (chosen == 0) chosen = group.id;
    }
    grid.Get<Arranger>().Reposition();
    const int perLine = std::max(1, grid.Get<Grid>().perLine);
    // Rounds up to whole lines: 7 groups at 3 a line give (7 + 2) / 3 = 3 rows, so the background
    // is 70 + 50 * 2 = 170 high and the description stands at -178. No groups still count as one
    // row.
    const int rows = std::max(1, (static_cast<int>(groups.size()) + perLine - 1) / perLine);
    const int height = GroupButtonBgDefaultHeight + GroupButtonBgAddHeight * (rows - 1);
    block.Find<Widget>("Background").SetHeight(height);
    block.Find("Description").position.y = static_cast<float>(-height - 8);
    ShowChosenGroup(block, groups, chosen);
}

void VoteListParts::ShowChosenGroup(Node& block, const std::vector<Group>& groups, int chosen) {
    for (Node* button : block.Find("GroupGrid").Children()) {
        // The name that BuildGroupButtons gave the button is the link to its group, so it must
        // stay the plain id.
        const bool isChosen = button->name == std::to_string(chosen);
        button->Get<Sprite>().color = isChosen ? colorPurple : colorWhite;
        button->Find<Label>("Label").color = isChosen ? colorWhite : colorPurple;
    }
    Node& description = block.Find("Description");
    // Hidden first, so that an id without a group leaves no texts of the group chosen before.
    description.SetActive(false);
    for (const Group& group : groups) {
        if (group.id != chosen) continue;
        description.SetActive(true);
        description.Find<Label>("NameLabel").SetText(group.details);
        description.Find<Label>("DescriptionLabel").SetText(group.description);
    }
}

void VoteListParts::ShowNotLoaded(Node& screen) {
    for (const char* part : {"ListFrame", "BackLink", "TopLink", "Tabs"}) screen.Find(part).SetActive(false);
    screen.Find("NotLoaded").SetActive(true);
    screen.Find<Label>("NotLoaded/Label").SetText(Message::VoteNotLoaded);
    // The scene is started here as well, since a caller that could not load its list returns
    // without doing so.
    Scene::StartTask(CommonSceneManager::StartScene());
}

void VoteListParts::ShowMessagePopup(const std::string& message, SceneName next) {
    const auto go = [next] { Scene::StartTask(CommonSceneManager::LoadScene(next)); };
    // The button only closes the popup; the change of scene hangs on the close action, so both
    // ways out lead through `go` once.
    CommonPopupManager::ShowSmallPopupMessage(message, {Message::OK, [] { CommonPopupManager::ClosePopup(); }}, go);
}

Task VoteListParts::OpenVote(Json request, int charaId, int eventId, int ambassadorFlag,
                             std::optional<PushedFirst> pushedFirst) {
    // The popup may be gone by the time the answer arrives, so it is held by a `Ref` that is
    // tested again after the wait.
    Ref<VotePopup> pushed;
    if (pushedFirst) {
        pushed = Ref<VotePopup>(&CommonPopupManager::ShowPopup<VotePopup>(pushedFirst->popupPath));
        pushed->useTicketCallBack = pushedFirst->useTicket;
    }
    const bool isRead = co_await VoteSelectNumberDao::Using(std::move(request));
    // The status is read further down only when this holds, because a successful read may still
    // bring no status.
    const bool isAnswered = isRead && VoteSelectNumberDao::VoteActiveStatusDto;
    if (pushedFirst) {
        if (!pushed) co_return;
        // Nothing to vote with: the empty vote popup goes again.
        if (!isAnswered) co_return CommonPopupManager::ClosePopup();
        const int status = VoteSelectNumberDao::VoteActiveStatusDto->activeStatus;
        // `goHome` is raised before the popup is filled, and the filling follows for every status.
        if ((status == 0 || status == 3) && pushedFirst->goHome) pushedFirst->goHome();
        co_return pushed->ShowPopup(charaId, eventId, ambassadorFlag);
    }
    if (!isAnswered) co_return;
    // Without a pushed popup the status decides alone: 1 and 2 open the vote, 0 leads home, 3 and
    // 4 lead to the vote home, and an unknown status does nothing.
    switch (VoteSelectNumberDao::VoteActiveStatusDto->activeStatus) {
        case 0: ShowMessagePopup(Message::VoteStatusNotVote, SceneName::HomeScene); break;
        case 1:
        case 2:
            CommonPopupManager::ShowPopup<VotePopup>(KestleConfig::POPUP_VOTE)
                .ShowPopup(charaId, eventId, ambassadorFlag);
            break;
        case 3:
        case 4: ShowMessagePopup(Message::VoteStatusNotPost, SceneName::VoteHomeScene); break;
        default: break;
    }
}

// Works downwards from the block, so y falls with each part. With the block at 0 and a background
// 70 high, the sort row stands at -138, the next part starts at -194, and a grid with cells 100
// high stands at -244. A panel without a sort row closes that gap.
void VoteListParts::LayOutGroupPanel(Node& panel) {
    constexpr float kDescription = 60, kGap = 8, kSortRow = 56, kEmpty = 120;
    Node& block = panel.Find("GroupBlock");
    float y = block.position.y - block.Find<Widget>("Background").Height() - kDescription - kGap;
    if (Node* sort = panel.TryFind("SortRow")) {
        sort->position.y = y;
        y -= kSortRow;
    }
    // A grid stands on its first row's middle.
    Node& grid = panel.Find("Grid");
    grid.position.y = y - grid.Get<Grid>().cell.y / 2;
    panel.Find("Empty").position.y = y - kEmpty;
}

void VoteListParts::SetTabs(Node& multiTab, Node& groupTab, bool isGroup, bool hasGroups,
                            const std::string& multiSprite, const std::string& groupSprite,
                            const std::string& onlyMultiSprite) {
    multiTab.Get<Sprite>().SetSprite(hasGroups ? multiSprite : onlyMultiSprite);
    groupTab.Get<Sprite>().SetSprite(groupSprite);
    multiTab.Find("ChangeButton").SetActive(hasGroups);
    multiTab.Find("GroupLabel").SetActive(hasGroups);
    // The label moves left to leave room for the change button and the group label, and stands in
    // the middle when they are hidden.
    multiTab.Find("MultiLabel").position.x = hasGroups ? -75.0f : 0.0f;
    multiTab.SetActive(!isGroup);
    groupTab.SetActive(isGroup);
}

namespace {

constexpr float kGlide = 0.5f, kStill = 0.3f, kFade = 0.3f;

void SetLink(Node& link, float alpha, bool active) {
    link.Get<Widget>().color.a = alpha;
    link.SetActive(active);
}

}  // namespace

void VoteLinkButtons::Describe(Binder<VoteLinkButtons>& bind) {
    bind.Field("scrollBar", &VoteLinkButtons::scrollBar);
    bind.Field("topLink", &VoteLinkButtons::topLink);
    bind.Field("backLink", &VoteLinkButtons::backLink);
    bind.Field("handle", &VoteLinkButtons::handle);
}

// The value at creation is taken as the top of the list, the base that Glide measures from. The
// back link is shown from the start, but the top link waits for the first fade, so AreShown is
// false until then.
void VoteLinkButtons::OnCreate() {
    scrollBarValueBase = scrollBarValue_ = scrollBar->Value();
    handle->Get<Widget>().color.a = 0;
    handle->SetActive(false);
    topLink->SetActive(false);
    backLink->SetActive(true);
    scrollBar->onChange.Add(Bind(&VoteLinkButtons::ShowScrollBar));
}

// Compares with the value of the frame before, so CheckStill sees movement from a drag, a glide or
// a list that settles alike.
void VoteLinkButtons::OnUpdate() {
    const float value = scrollBar->Value();
    isScroll_ = value != scrollBarValue_;
    scrollBarValue_ = value;
}

bool VoteLinkButtons::AreShown() const {
    return topLink->IsActiveSelf() && backLink->IsActiveSelf();
}

void VoteLinkButtons::ShowScrollBar() {
    // A fade under way is left to finish; moves during it neither hide the links nor start a
    // check.
    if (!isShowScrollButton) return;
    SetLink(*topLink, 0, false);
    SetLink(*backLink, 0, false);
    handle->SetActive(true);
    handle->Get<Widget>().color.a = 1;
    StartTask(CheckStill());
}

Task VoteLinkButtons::CheckStill() {
    // Each change of the bar starts another check. The number lets the newest one alone reach the
    // fade, which comes after at least 0.1 + 0.3 seconds without movement.
    const int check = ++checks_;
    co_await WaitSeconds(0.1);
    const double start = Clock::Time();
    while (Clock::Time() - start < kStill) {
        co_await NextFrame();
        // A later move starts a check of its own.
        if (isScroll_ || check != checks_) co_return;
    }
    FadeIn();
}

void VoteLinkButtons::FadeIn() {
    if (!isShowScrollButton) return;
    // Cleared until Fade ends, which keeps a second fade from adding to the same alpha.
    isShowScrollButton = false;
    StartTask(Fade());
}

Task VoteLinkButtons::Fade() {
    topLink->SetActive(true);
    backLink->SetActive(true);
    const double start = Clock::Time();
    // With a linear curve and frames at t = 0, 0.1, 0.2, 0.3 and 0.4, alpha goes 0, 0.1, 0.3, 0.6
    // and 1, so the links are opaque well before the time is up.
    for (float t = 0; t < 1; t = static_cast<float>((Clock::Time() - start) / kFade)) {
        // Each frame adds the curve's value to the alpha the links have, so they come quickly at first.
        const float alpha = std::min(1.0f, topLink->Get<Widget>().color.a + Curve::Linear().At(t));
        topLink->Get<Widget>().color.a = alpha;
        backLink->Get<Widget>().color.a = alpha;
        co_await NextFrame();
    }
    handle->SetActive(false);
    SetLink(*topLink, 1, true);
    SetLink(*backLink, 1, true);
    isShowScrollButton = true;
}

void VoteLinkButtons::ScrollToTop(bool always) {
    StartTask(Glide(always));
}

Task VoteLinkButtons::Glide(bool always) {
    const float from = scrollBar->Value();
    const float distance = from - scrollBarValueBase;
    const double start = Clock::Time();
    // `from` does not change, so this condition only decides whether to glide at all; the time
    // ends the loop. From 0.8 with a base of 0, the bar is at 0.4 after a quarter of a second.
    while (always || from > scrollBarValueBase) {
        const float t = static_cast<float>((Clock::Time() - start) / kGlide);
        if (t >= 1) break;
        scrollBar->SetValue(from - distance * Curve::Linear().At(t));
        co_await NextFrame();
    }
    // Frames rarely fall on the exact end of the glide, so the last value is set outright.
    scrollBar->SetValue(0);
}
