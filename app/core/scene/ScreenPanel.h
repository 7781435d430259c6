// The dotted sheet that hides a scene while it is built and while it is left. It begins opaque, and blocks taps.
#pragma once

#include "platform/core/Component.h"

class ScreenPanel : public Component {
public:
    /// The scene fades in. It takes taps from half-way on.
    Task FadeIn();
    /// The scene fades out. It takes no taps from now on.
    Task FadeOut();
    /// For a switch to a screen that does not share this one's header and footer.
    void CoverAll();

protected:
    void OnCreate() override;
};
