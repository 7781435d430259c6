// The four histories of the shop under a balance header of their own. An opener sets `HISTORY_POPUP_TAB` first.
// Its Shop switch leaves the histories for good, for the popup's own shop area.
#pragma once

#include "app/core/SessionDataKey.h"
#include "app/economy/EconomyKeys.h"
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
    void OnSubscribeMoreButton();
    void OnMoreButton();
    void OnHeartMoreButton();
    void OnUnlimitedTicketMoreButton();
    void OnShopButton();
    void OnCloseButton();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task ShowTask();
    Task ChangeTab(TAB next);
    void SetPopupHeaderPoint();
    Node& Container(TAB tab) const;

    bool isChanging = false, isFirst = true, isClose = false;
    TAB mNowTab = TAB::HISTORY;
    DateTime limitTime, nowTime;
    bool hasRunningTicket = false;
};
