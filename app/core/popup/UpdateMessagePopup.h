// Says that this version of the app is too old. It leads to the store, and cannot be left.
#pragma once

#include "platform/core/Binder.h"

class UpdateMessagePopup : public Component {
public:
    static void Describe(Binder<UpdateMessagePopup>& bind);
    static void RepeatForceUpdateMessage();

    void OnOkButton();
};
