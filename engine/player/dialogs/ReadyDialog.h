// The small mark that says that the text is complete and a tap goes on.
#pragma once

#include "engine/player/dialogs/SceneDialog.h"
#include "platform/animation/Tween.h"

namespace ScriptEngine {

class ReadyDialog : public SceneDialog<ReadyDialog> {
public:
    void Show();

protected:
    void OnCreate() override;

private:
    Ref<TweenAlpha> _Tween;
};

}  // namespace ScriptEngine
