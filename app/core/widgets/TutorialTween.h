// The pointer of a first-time hint, which bobs 10 below where it stands and back while the position tween on its node
// plays ping-pong.
#pragma once

#include "platform/core/Binder.h"

class TutorialTween : public Component {
public:
    static void Describe(Binder<TutorialTween>&) {}

    /// Bases the bob on where the pointer stands now. Whether it plays is left to its tween.
    void Reposition();

    static constexpr float kDrop = 10;
};
