// "Received.", with the coins and hearts just taken from the gift box.
#pragma once

#include "platform/core/Binder.h"

class GiftGetPopup : public Component {
public:
    static void Describe(Binder<GiftGetPopup>& bind);

    void ShowGiftGetPopup(int pointCount, int heartCount);

    int getPointCount = 0, getHeartCount = 0;

private:
    void SetGiftGetList();
    void OnCloseButton();
};
