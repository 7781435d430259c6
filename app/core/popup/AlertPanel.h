// The warning that too many popups are open. It lies over the stack, and is not on it.
#pragma once

#include "platform/core/Binder.h"

class AlertPanel : public Component {
public:
    static void Describe(Binder<AlertPanel>& bind);

    /// `callback` runs when the reader has closed the warning.
    void OnAlertPanel(Action callback);
    void OnTapCloseButton();

private:
    Action callback_;
};
