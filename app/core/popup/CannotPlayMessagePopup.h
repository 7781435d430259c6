// The server's reason for refusing the app. It comes back whenever it is closed.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class CannotPlayMessagePopup : public Component {
public:
    static void Describe(Binder<CannotPlayMessagePopup>& bind);

    void ShowPopup(std::string message);
    /// Shows a text that does not come back.
    void SetDisplay(const std::string& message);
    void OnCloseButton();

private:
    std::string savedMessage_;
};
