/*
 * Offers a room key for coins, showing the reader's coins before and after the purchase, or a
 * shortage notice when the price is above what he holds. The release popup opens it and passes the
 * price, the id to buy and the name to ShowMyRoomCharaExchangePopup, which also arms the exchange
 * button. A tap hands that id to the common exchange, whose callback puts a new list in place of
 * the popups.
 */
#include "app/myroom/MyRoomCharaExchangePopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/myroom/MyRoomCharaListPopup.h"
#include "app/myroom/MyRoomKeysMessage.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(MyRoomCharaExchangePopup);

namespace {

constexpr float kShortRaise = 15;

}  // namespace

void MyRoomCharaExchangePopup::Describe(Binder<MyRoomCharaExchangePopup>& bind) {
    bind.Handler("OnCloseButton", &MyRoomCharaExchangePopup::OnCloseButton);
}

void MyRoomCharaExchangePopup::OnCreate() {
    Find<Label>("Label").SetText(Message::MyRoomCharaExchangeHeaderLabel);
    Find<Label>("Point/Title/Label").SetText(Message::MyRoomCharaExchangeKeyTitleLabel);
    Find<Label>("ExchangeButton/Label").SetText(Message::MyRoomCharaExchangeKeyUseLabel);
    Find<Label>("CancelButton/Label").SetText(Message::MyRoomCharaExchangeCancelLabel);
    Find("ShortageInfoLabel").SetActive(false);
}

// A reader short of coins may still go on: the exchange leads to the shop.
void MyRoomCharaExchangePopup::ShowMyRoomCharaExchangePopup(int point, int exchangeGetItemId,
                                                            const std::string& itemName) {
    Find<Label>("ConfirmLabel").SetText(Format(Message::MyRoomCharaExchangeConfirmLabel, point, itemName));
    Node& coins = Find("Point");
    coins.Find<Label>("BeforeLabel").SetText(Format(Message::MyRoomCharaExchangePointLabel, UserDao::TotalPoint()));
    // With 300 coins, a price of 500 gives -200 and the short layout; a price of 300 gives 0,
    // which is enough.
    const int after = UserDao::TotalPoint() - point;
    if (after < 0) {
        coins.Find("Arrow").SetActive(false);
        coins.Find("AfterLabel").SetActive(false);
        // The raise adds to the present height, so it counts on one call for each popup.
        coins.position.y += kShortRaise;
        Find("ShortageInfoLabel").SetActive(true);
        Find<Label>("ShortageInfoLabel").SetText(Message::MyRoomCharaExchangeShortageLabel);
    } else {
        coins.Find<Label>("AfterLabel").SetText(Format(Message::MyRoomCharaExchangePointLabel, after));
    }
    Find<Button>("ExchangeButton").onTap.Set(Bind(&MyRoomCharaExchangePopup::OnExchangeButton, exchangeGetItemId));
}

// Bought or not: this popup (and the release popup with it) and the list go, and a fresh list comes.
void MyRoomCharaExchangePopup::OnExchangeButton(int getItemId) {
    // The first close runs the callback given by the release popup and so takes both; the second
    // takes the old list, and has to come before Show or it would take the new one.
    OpenExchange(getItemId, [] {
        CommonPopupManager::ClosePopup();
        CommonPopupManager::ClosePopup();
        MyRoomCharaListPopup::Show();
    });
}

void MyRoomCharaExchangePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
