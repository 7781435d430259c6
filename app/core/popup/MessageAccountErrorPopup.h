// Tells of trouble with the account. Its one button closes it, and whoever showed it then leads to the support site.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class MessageAccountErrorPopup : public Component {
public:
    static void Describe(Binder<MessageAccountErrorPopup>& bind);

    void SetData(const std::string& message, int fontsize);
    void OnCenterButton();
};
