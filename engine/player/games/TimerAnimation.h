// A mini-game's time limit: it is over when the animator on this node reaches the state "TimeUp".
#pragma once

#include "engine/player/games/Broadcast.h"

namespace ScriptEngine::Selector {

class TimerAnimation : public Component {
public:
    static inline Broadcast<> OnTimeUp;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    void HandleOnSelected(int selectedNumber);

    bool _isNotify = false;
};

}  // namespace ScriptEngine::Selector
