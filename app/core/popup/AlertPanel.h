// The warning that too many popups are open. The stack adds it to the scene's header and footer, whose child
// "AlertPanel" it shows, over the stack and not on it; a scene without them has the stack's own.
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
