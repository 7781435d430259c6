// The scene between two others, in which the screen is turned the way the next one wants it. It stands for half a
// second, its background filling the screen, and then gives way to the next one.
#pragma once

#include "platform/core/Component.h"

class SceneConnectController : public Component {
public:
    /// How long it stands before the next scene is loaded.
    static constexpr double kStandSeconds = 0.5;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task HandOver();
};
