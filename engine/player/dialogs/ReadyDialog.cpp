/*
 * Finds the tween before the base class hides the node, and restarts it at each showing.
 */
#include "engine/player/dialogs/ReadyDialog.h"

namespace ScriptEngine {

REGISTER_COMPONENT(ReadyDialog);

void ReadyDialog::OnCreate() {
    _Tween = GetNode().FindBelow<TweenAlpha>();
    SceneDialog::OnCreate();
}

void ReadyDialog::Show() {
    _Tween->Restart();
    SetActive(true);
}

}  // namespace ScriptEngine
