/*
 * Fills a list with the stories a ticket opens for one title, narrowed by a character pull-down
 * and extended page by page. The story call comes first, then the pull-down is built from its
 * answer, and the pull-down's change handler draws the grid. storyListIdx_ marks how far
 * storyList_ has been drawn, and each page goes on from there. Paging is a small state machine in
 * moreStart_: drag events arm it, OnUpdate counts frames at the end of the list, and ShowMore adds
 * the page.
 */
#include "app/economy/ticket/UnlimitedTicketPopup.h"

#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UnlimitedTicketDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyKeys.h"
#include "app/economy/ticket/TicketMessage.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UnlimitedTicketPopup);

using namespace SessionDataKey;

void UnlimitedTicketPopup::Describe(Binder<UnlimitedTicketPopup>& bind) {
    bind.Base<TicketListPopup>();
}

void UnlimitedTicketPopup::ShowUnlimitedTicketPopup(int unlimitedTicketId, int titleId) {
    // A title id of 0 or less, or one with no master row, leaves the name empty, and
    // ShowStoryPopupTask then hides the label.
    const Row<MTitleDto> title = titleId > 0 ? MasterDao::mTitleDao.GetDto(titleId) : nullptr;
    Find<Label>("TitleName").SetText(title ? title->name.value_or("") : "");
    StartTask(ShowStoryPopupTask(unlimitedTicketId, titleId));
}

Task UnlimitedTicketPopup::ShowStoryPopupTask(int unlimitedTicketId, int titleId) {
    co_await UnlimitedTicketStoryListDao::Using(
        {{"m_unlimited_ticket_id", unlimitedTicketId}, {"m_title_id", titleId}});
    // The title list lies beneath, and goes too.
    if (!ShowList(2)) co_return;
    // ShowList has just switched the popup's children on, so an empty title name can only be
    // hidden after it.
    Find("TitleName").SetActive(!Find<Label>("TitleName").Text().empty());
    Find<Label>("TitleLabel").SetText(UserDao::unlimitedTicketInfo ? UserDao::unlimitedTicketInfo->ticketName : "");
    SetFilter(titleId);
    StartCountDown();
}

void UnlimitedTicketPopup::SetFilter(int titleId) {
    auto& pullDown = Find<PullDownList>("SortPullDownBase/SortPullDown");
    pullDown.Clear();
    // The names start with the entry for all characters while the ids do not, so name i belongs to
    // id i - 1. Both lists must grow together in the loop below.
    charaNameFilterList_ = {Message::AllPullDown};
    charaIdFilterList_.clear();
    const Rows<MCharaDto>* characters = MasterDao::mCharaDao.GetDtoListTitle(titleId);
    if (!characters) {
        Scene::StartTask(CommonSceneManager::ErrorScene());
        return;
    }
    const std::vector<int> covered = UnlimitedTicketStoryListDao::CharaIdList();
    for (const Row<MCharaDto>& character : *characters) {
        // Characters of the title with no story in the ticket's list are left out of the
        // pull-down.
        if (std::ranges::find(covered, character->charaId) == covered.end()) continue;
        charaNameFilterList_.push_back(character->name.value_or(""));
        charaIdFilterList_.push_back(character->charaId);
    }
    pullDown.items = charaNameFilterList_;
    // The handler is attached before the value is set, so that a change raised by SetValue reaches
    // it. The grid is filled from nowhere else but this handler.
    pullDown.onChange.Set(Bind(&UnlimitedTicketPopup::OnChangePullDown));
    pullDown.SetValue(charaNameFilterList_.at(currentFilter_));
}

void UnlimitedTicketPopup::OnChangePullDown() {
    const std::string& value = Find<PullDownList>("SortPullDownBase/SortPullDown").Value();
    if (value.empty()) return;
    const auto found = std::ranges::find(charaNameFilterList_, value);
    // A value that is not among the names falls back to 0, the entry for all.
    currentFilter_ = found == charaNameFilterList_.end() ? 0 : int(found - charaNameFilterList_.begin());
    SessionData::Set(UNLIMITED_TICKET_FILTER_ID, currentFilter_);
    Find("ScrollPanel/StoryGrid").DestroyChildren();
    // AddStories draws from this index on, so it must return to 0 together with the emptied grid,
    // or the new filter's first stories would be skipped.
    storyListIdx_ = 0;
    SetStoryGrid();
    Find<ScrollView>("ScrollPanel").ResetPosition();
}

void UnlimitedTicketPopup::SetStoryGrid() {
    const int filter = SessionData::Get(UNLIMITED_TICKET_FILTER_ID);
    // Filter 2 picks charaIdFilterList_[1]. Filter 0, or one beyond the list, becomes character 0.
    const int character = filter < 1 || filter > std::ssize(charaIdFilterList_) ? 0 : charaIdFilterList_[filter - 1];
    storyList_ = UnlimitedTicketStoryListDao::GetUnlimitedTicketStoryIdListByCharaId(character);
    AddStories(storyListFirstDisplayCount);
}

void UnlimitedTicketPopup::AddStories(int count) {
    // The last page is cut to what remains: 60 stories are drawn up to 27, then 54, then 60. Once
    // all are drawn the loop does nothing.
    const int end = std::min<int>(storyListIdx_ + count, std::ssize(storyList_));
    for (; storyListIdx_ < end; ++storyListIdx_) CreateStoryButton(storyListIdx_, storyList_[storyListIdx_]);
    auto& grid = Find<Grid>("ScrollPanel/StoryGrid");
    grid.isSmooth = false;
    grid.Reposition();
}

void UnlimitedTicketPopup::CreateStoryButton(int position, int gstoryId) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    const Row<MTitleDto> title = story ? MasterDao::mTitleDao.GetDto(story->titleId) : nullptr;
    // A story without its own row or its title's row is logged and skipped. Its position is still
    // used up, so the entry names may have a gap.
    if (!title) {
        Debug::Log(Format("The story {0} is not in the master data", gstoryId));
        return;
    }
    Node& entry = Find("ScrollPanel/StoryButtonBase").Clone(Find("ScrollPanel/StoryGrid"));
    // Padding to three digits keeps the names in list order when sorted as text: 7 becomes "007",
    // ahead of "010".
    entry.name = Format("{0:000}", position);
    entry.scale = {1, 1};
    entry.SetActive(true);
    auto& label = entry.Find<Label>("Label");
    label.SetText(story->name.value_or(""));
    label.color = title->textColor1;
    entry.Find<Sprite>("GradationSprite").color = title->bgColor1;
    entry.Find("NewBand").SetActive(story->newStoryFlag);
    entry.Find<Button>("Button").onTap.Set(Bind(&UnlimitedTicketPopup::OnTapStory, gstoryId));
    ShowEntryPicture(entry, story->ImgUrl());
}

void UnlimitedTicketPopup::OnStart() {
    auto& scroll = Find<ScrollView>("ScrollPanel");
    scroll.onDragStart.Add(Bind(&UnlimitedTicketPopup::OnDragStarted));
    scroll.onStopped.Add(Bind(&UnlimitedTicketPopup::OnStoppedMoving));
    scroll.ResetPosition();
}

void UnlimitedTicketPopup::SetMoreStart(SCROLL_STATUS status) {
    moreStart_ = status;
    if (status == SCROLL_STATUS::none) dragValueCount_ = 0;
}

void UnlimitedTicketPopup::OnDragStarted() {
    using enum SCROLL_STATUS;
    if (moreStart_ == none) return SetMoreStart(dragStart);
    // A drag that begins while a page is being added is ignored, so two pages cannot be under way
    // at once.
    if (moreStart_ != displayFinish) return;
    dragValueCount_ = 0;
    SetMoreStart(dragStart);
}

void UnlimitedTicketPopup::OnStoppedMoving() {
    if (moreStart_ == SCROLL_STATUS::displayFinish) SetMoreStart(SCROLL_STATUS::none);
}

void UnlimitedTicketPopup::OnUpdate() {
    using enum SCROLL_STATUS;
    if (moreStart_ != dragStart) return;
    const ScrollView* scroll = TryFind<ScrollView>("ScrollPanel");
    // The count is the last operand, so only frames with the scroll at its end add to it. The
    // first 20 such frames return here and the 21st asks for a page.
    if (!scroll || scroll->Amount() < 1 || ++dragValueCount_ <= ScrollMoreReadDelay) return;
    // The state leaves dragStart before the task starts, which keeps the next frames from starting
    // it again.
    SetMoreStart(displaying);
    if (storyListIdx_ < std::ssize(storyList_)) {
        StartTask(ShowMore());
    } else {
        // With every story drawn there is nothing to load, but the state still has to move on so
        // that the next drag or stop can reset it.
        SetMoreStart(displayFinish);
    }
}

Task UnlimitedTicketPopup::ShowMore() {
    // The loading display lasts as long as this object, through the wait and the drawing of the
    // page.
    const LoadingScope loading;
    co_await WaitSeconds(0.5);
    AddStories(storyListMoreDisplayCount);
    SetMoreStart(SCROLL_STATUS::displayFinish);
}

void UnlimitedTicketPopup::OnTapStory(int gstoryId) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_UNLIMITED_TICKET_POPUP);
    OpenStoryDetail(gstoryId);
}
