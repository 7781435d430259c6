// The frames of the play scenes: each holds the screen its way, makes the margins and takes the start cover away.
#pragma once

#include "platform/core/Component.h"

/// The vertical stage's, which leaves the screen as the loading scene turned it.
class PlayJsonController : public Component {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    int MaskDispTime = 0;  // in frames
};

/// The landscape stage's.
class PlayController : public PlayJsonController {
protected:
    void OnCreate() override;
};

class PlayNovelController : public PlayJsonController {
protected:
    void OnCreate() override;
};
