// Buys a room key for coins when the reader has none, through the common exchange. Closing the exchange, bought or
// not, leaves a fresh character list, which shows the key.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class MyRoomCharaExchangePopup : public Component {
public:
    static void Describe(Binder<MyRoomCharaExchangePopup>& bind);

    void ShowMyRoomCharaExchangePopup(int point, int exchangeGetItemId, const std::string& itemName);
    void OnExchangeButton(int getItemId);
    void OnCloseButton();

protected:
    void OnCreate() override;
};
