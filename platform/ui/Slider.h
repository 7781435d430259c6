// A bar whose value the reader sets by pressing or dragging. It adds a tap area to its node if that has none.
#pragma once

#include "platform/ui/ProgressBar.h"
#include "platform/ui/TapArea.h"

class Slider : public ProgressBar, public TapListener {
protected:
    void OnCreate() override;
    void Show() override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 pixels) override;
};
