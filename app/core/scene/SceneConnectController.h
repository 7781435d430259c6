// The scene between two others, in which the screen is turned the way the next one wants it. It gives way to the next
// one as soon as it has been built.
#pragma once

#include "platform/core/Component.h"

class SceneConnectController : public Component {
protected:
    void OnCreate() override;

private:
    void HandOver();
};
