// The heart that rises after a scoring tap, and the burst of the level-up. Each plays its clip when shown and runs
// the action it was given when the clip's end event comes.
#pragma once

#include "platform/core/Binder.h"

class MyRoomHeartGetEffectController : public Component {
public:
    static void Describe(Binder<MyRoomHeartGetEffectController>& bind);

    /// Shows the effect; `onFinished` runs once, at the end of its clip, and the effect hides.
    void PlayHeartGetEffect(Action onFinished);
    void OnFinished();

private:
    Action _onFinished;
};

class MyRoomLevelUpEffectController : public Component {
public:
    static void Describe(Binder<MyRoomLevelUpEffectController>& bind);

    /// Shows the effect; `onFinished` runs at the end of its clip, and the effect stays.
    void PlayLevelUpEffect(Action onFinished);
    void OnAnimationFinished();

private:
    Action _onFinished;
};
