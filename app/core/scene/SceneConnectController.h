// The short scene between two others, in which the screen is turned the way the next one wants it.
#pragma once

#include "platform/core/Component.h"

class SceneConnectController : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;
};
