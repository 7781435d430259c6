// A livelier press for a button: it shrinks while held, and springs back with an overshoot. It takes the place of the
// button's own shrinking, so disabling it leaves the button still.
#pragma once

#include "platform/core/Binder.h"
#include "platform/ui/TapArea.h"

class ButtonActionManager : public Component, public TapListener {
public:
    enum class AnimationType { Scale = 0, None = 1 };

    /// The scale while held, and that of the overshoot at the release (a node has no depth to scale).
    static constexpr Vec2 SCALE_EXPAND{0.95f, 0.95f}, SCALE_SHRINK{1.08f, 1.08f};
    static constexpr float ANIM_DURATION = 0.2f;

    /// What is scaled; by default the button's own node.
    Ref<Node> tweenTarget;
    /// Kept with the button; the press plays whatever it says.
    AnimationType animationType = AnimationType::Scale;

    static void Describe(Binder<ButtonActionManager>& bind);

    void OnPress(bool isPressed) override;

protected:
    void OnCreate() override;
    void OnStart() override {
        if (!initialized) Initialize();
    }
    void OnEnable() override { ResetScale(); }
    void OnDisable() override { ResetScale(); }

private:
public:
    void Initialize();
    void ResetScale();

private:
    void ScaleTo(Vec2 factor, float seconds);

    /// The target's scale when the button was first set up.
    Vec2 startScale{1, 1};
    bool initialized = false;
    TaskHandle settling_;
};
