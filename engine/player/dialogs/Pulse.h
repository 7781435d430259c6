// Makes an indicator's sprite swell from grey to white and back, a step each frame.
#pragma once

#include <numbers>

#include "platform/ui/Widget.h"

namespace ScriptEngine {

class Pulse {
public:
    static constexpr int FRAME_LIMIT = 360;

    explicit Pulse(int degreesPerFrame) : step_(degreesPerFrame) {}

    void Step(Widget& widget) {
        const float grey = 0.75f + 0.25f * std::sin(_Frame * std::numbers::pi_v<float> / 180);
        widget.color = {grey, grey, grey, 1};
        _Frame = (_Frame + step_) % FRAME_LIMIT;
    }

private:
    int step_;
    int _Frame = 0;
};

}  // namespace ScriptEngine
