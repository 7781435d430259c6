// A number that counts to its new value over a few frames instead of jumping there: the balances at the head of the
// bonus cards.
#pragma once

#include "platform/core/Binder.h"

class Label;
class Animator;

class CountUpLabel : public Component {
public:
    static void Describe(Binder<CountUpLabel>& bind);

    /// With `countAnimation` the label counts from what it shows now; without, it jumps there.
    void SetParam(int param, bool countAnimation);
    void AddParam(int param, bool countAnimation) { SetParam(afterParam + param, countAnimation); }
    int CurrentParam() const { return currentParam; }
    void Repaint();

    /// Frames that one counted change takes.
    int countUpFrame = 9;
    /// Played when a counted change begins.
    Ref<Animator> paramUpAnimation;
    std::string paramUpState;

    int currentParam = 0, afterParam = 0;
    int diff = 0;

protected:
    void OnUpdate() override;
};
