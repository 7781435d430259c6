// After a gacha play, the offer to join the monthly pass for free plays of that series. The reader joins through the
// shop's pass tab, closes the offer, or turns it down and goes to the series' top screen.
//
//     CommonPopupManager::ShowPopup<MyRoomBonusChancePopup>(KestleConfig::POPUP_MYROOM_BONUS_CHANCE).ShowPopup(id);
#pragma once

#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Binder.h"

class MyRoomBonusChancePopup : public Component {
public:
    static void Describe(Binder<MyRoomBonusChancePopup>& bind);

    void ShowPopup(int gachaId);
    void OnJoinButton();
    void OnCancelButton();
    void OnCloseButton();

private:
    Task StartTask();
    Task StartRejectTask();
    Task CallRejectApi();
    void AfterShop();

    using Component::StartTask;

    int gachaSeriesId = 0;
    int rejectFlag = 0;
};
