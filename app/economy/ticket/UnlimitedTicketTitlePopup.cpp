/*
 * Lists the titles a ticket opens and leads from a tap to the stories of that title. Show takes
 * the ticket id from UserDao, opens the popup and starts a task that awaits the title call,
 * rebuilds the grid and starts the clock. Order is carried by the entries' names: the sort button
 * renames them and has the grid place them again, without a new call to the server.
 */
#include "app/economy/ticket/UnlimitedTicketTitlePopup.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UnlimitedTicketDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/ticket/TicketMessage.h"
#include "app/economy/ticket/UnlimitedTicketPopup.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(UnlimitedTicketTitlePopup);

void UnlimitedTicketTitlePopup::Describe(Binder<UnlimitedTicketTitlePopup>& bind) {
    bind.Base<TicketListPopup>();
    bind.Handler("OnSortButton", &UnlimitedTicketTitlePopup::OnSortButton);
}

void UnlimitedTicketTitlePopup::Show() {
    // Without ticket information there is no id to ask for, so the popup does not open.
    if (!UserDao::unlimitedTicketInfo) return;
    CommonPopupManager::ShowPopup<UnlimitedTicketTitlePopup>(KestleConfig::POPUP_UNILIMITED_TICKET_TITLE)
        .ShowUnlimitedTicketTitlePopup(UserDao::unlimitedTicketInfo->unlimitedTicketId);
}

void UnlimitedTicketTitlePopup::ShowUnlimitedTicketTitlePopup(int unlimitedTicketId) {
    StartTask(ShowStoryPopupTask(unlimitedTicketId));
}

Task UnlimitedTicketTitlePopup::ShowStoryPopupTask(int unlimitedTicketId) {
    co_await UnlimitedTicketTitleListDao::Using({{"m_unlimited_ticket_id", unlimitedTicketId}});
    // Only this popup has to close when the ticket has ended, hence 1; the story list above it
    // passes 2.
    if (!ShowList(1)) co_return;

    Find<Label>("SortPullDownBase/SortPullDown/Label")
        .SetText(isSortAscending_ ? Message::ReleaseSortLabel : Message::NewStorySortLabel);
    Find<Label>("TitleLabel").SetText(UserDao::unlimitedTicketInfo ? UserDao::unlimitedTicketInfo->ticketName : "");
    // Entries from an earlier call are removed, so showing the list again does not double them.
    Find("ScrollPanel/TitleGrid").DestroyChildren();
    const std::vector<int>& titles = UnlimitedTicketTitleListDao::TitleIdList();
    for (int i = 0; i < std::ssize(titles); ++i) CreateTitleButton(i, titles[i]);
    auto& grid = Find<Grid>("ScrollPanel/TitleGrid");
    grid.isSmooth = false;
    grid.Reposition();
    // ShowList has switched on every child but a finished tutorial, so the empty mark is set after
    // it.
    Find("Empty").SetActive(titles.empty());
    Find<ScrollView>("ScrollPanel").ResetPosition();
    StartCountDown();
}

void UnlimitedTicketTitlePopup::CreateTitleButton(int index, int titleId) {
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    // A title without a master row gets no entry, though its index is still used up.
    if (!title) return;
    Node& entry = Find("ScrollPanel/TitleButtonBase").Clone(Find("ScrollPanel/TitleGrid"));
    // Entry 3 is named "003" in ascending order and "996" in the other, so sorting by name turns
    // the list round. Three digits hold for indexes up to 999.
    entry.name = Format("{0:000}", isSortAscending_ ? index : 999 - index);
    entry.scale = {1, 1};
    entry.SetActive(true);
    entry.Find<Label>("Label").SetText(title->name.value_or(""));
    entry.Find<Button>("Button").onTap.Set(Bind(&UnlimitedTicketTitlePopup::OnTapTitle, titleId));
    ShowEntryPicture(entry, title->IntroImgUrl());
}

void UnlimitedTicketTitlePopup::OnSortButton() {
    Node& grid = Find("ScrollPanel/TitleGrid");
    if (!grid.Children().empty()) {
        // Subtracting from 999 is its own reverse: "003" becomes "996", and the next tap makes it
        // "003" again. An empty grid skips this whole block, so the sort order and its label stay
        // as they are.
        for (Node* entry : grid.Children()) entry->name = Format("{0:000}", 999 - std::stoi(entry->name));
        isSortAscending_ = !isSortAscending_;
        Find<Label>("SortPullDownBase/SortPullDown/Label")
            .SetText(isSortAscending_ ? Message::ReleaseSortLabel : Message::NewStorySortLabel);
        auto& arrow = Find<TweenRotation>("SortPullDownBase/SortPullDown/Arrow");
        // The flag has been flipped by now, so the arrow and the label both follow the new order.
        isSortAscending_ ? arrow.PlayForward() : arrow.PlayReverse();
        auto& sorted = Find<Grid>("ScrollPanel/TitleGrid");
        // Here the entries glide to their new places, unlike the first layout, which sets them at
        // once.
        sorted.isSmooth = true;
        sorted.Reposition();
    }
    Find<ScrollView>("ScrollPanel").ResetPosition();
}

void UnlimitedTicketTitlePopup::OnTapTitle(int titleId) {
    // The story list opens on top and this one stays beneath it. If the ticket information has
    // gone in the meantime, the id sent is 0.
    CommonPopupManager::ShowPopup<UnlimitedTicketPopup>(KestleConfig::POPUP_UNILIMITED_TICKET)
        .ShowUnlimitedTicketPopup(UserDao::unlimitedTicketInfo ? UserDao::unlimitedTicketInfo->unlimitedTicketId : 0,
                                  titleId);
}
