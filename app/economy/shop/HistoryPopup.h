// The four histories of the shop under a balance header of their own. An opener sets `HISTORY_POPUP_TAB` first.
// Its Shop switch leaves the histories for good, for the popup's own shop area. The lists are the shop's own
// (`HistoryTabs`).
#pragma once

#include "app/core/SessionDataKey.h"
#include "app/economy/EconomyKeys.h"
#include "app/economy/shop/HistoryTabs.h"
#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class HistoryPopup : public Component {
public:
    using TAB = HistoryPopupTab;

    static void Describe(Binder<HistoryPopup>& bind);

    void OnSubscribeHistoryButton();
    void OnHistoryButton();
    void OnHeartHistoryButton();
    void OnUnlimitedTicketHistoryButton();
    void OnShopButton();
    void OnCloseButton();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task ShowTask();
    void ChangeTab(TAB next);
    void SetPopupHeaderPoint();
    HistoryTabs& Lists() const;

    bool isClose = false;
    DateTime limitTime, nowTime;
    bool hasRunningTicket = false;
};
