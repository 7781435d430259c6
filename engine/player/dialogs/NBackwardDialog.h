// The mark that pulses while the story rewinds.
#pragma once

#include "engine/player/dialogs/Pulse.h"
#include "engine/player/dialogs/SceneDialog.h"

namespace ScriptEngine {

class NBackwardDialog : public SceneDialog<NBackwardDialog> {
public:
    static void Describe(Binder<NBackwardDialog>& bind);

    void Show(bool enable) { SetActive(enable); }

    Ref<Widget> DialogBackground;

protected:
    void OnUpdate() override { pulse_.Step(*DialogBackground); }

private:
    Pulse pulse_{10};
};

}  // namespace ScriptEngine
