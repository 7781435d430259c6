// Passes a fill that an animation drives on to the sprite of its node.
#pragma once

#include "platform/core/Binder.h"
#include "platform/core/Ref.h"

class Sprite;

class FillAmountUpdater : public Component {
public:
    static void Describe(Binder<FillAmountUpdater>& bind);

    /// What the animation sets.
    float FillAmount = 0;
    /// What was passed on last: the sprite is written only in a frame in which the two differ.
    float Value = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Sprite> sprite_;  // found when the component is made
};
