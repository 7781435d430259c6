// The titles that a running unlimited ticket opens; one leads to its stories. The header's ticket mark opens it.
#pragma once

#include "app/economy/ticket/TicketListPopup.h"

class UnlimitedTicketTitlePopup : public TicketListPopup {
public:
    static void Describe(Binder<UnlimitedTicketTitlePopup>& bind);

    static void Show();
    void ShowUnlimitedTicketTitlePopup(int unlimitedTicketId);

private:
    Task ShowStoryPopupTask(int unlimitedTicketId);
    void CreateTitleButton(int index, int titleId);
    void OnSortButton();
    void OnTapTitle(int titleId);

    bool isSortAscending_ = true;
};
