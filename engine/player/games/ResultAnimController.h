// Plays a mini-game's result, and ends the game when the last layer of its animator reaches "CompleteAll".
#pragma once

#include "platform/animation/Animator.h"

namespace ScriptEngine::Selector {

class ResultAnimController : public Component {
public:
    static void Describe(Binder<ResultAnimController>& bind);

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    void HandleOnSelected(int selectedNumber);
    void HandleOnTimeUp();

    Ref<Animator> _avatar;
    bool _isNotify = false;
};

}  // namespace ScriptEngine::Selector
