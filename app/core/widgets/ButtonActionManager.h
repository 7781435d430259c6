// A livelier press for a button: it shrinks while held, and springs back with an overshoot. It takes the place of the
// button's own shrinking, so disabling it leaves the button still.
#pragma once

#include "platform/core/Binder.h"
#include "platform/ui/TapArea.h"

class ButtonActionManager : public Component, public TapListener {
public:
    /// What is scaled; by default the button's own node.
    Ref<Node> tweenTarget;

    static void Describe(Binder<ButtonActionManager>& bind);

    void OnPress(bool isPressed) override;

protected:
    void OnCreate() override;
    void OnStart() override { Initialize(); }
    void OnEnable() override { ResetScale(); }
    void OnDisable() override { ResetScale(); }

private:
    void Initialize();
    void ResetScale();
    void ScaleTo(float factor, float seconds);

    std::optional<Vec2> startScale_;
    TaskHandle settling_;
};
