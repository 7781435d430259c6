// The mark that pulses while the story skips.
#pragma once

#include "engine/player/dialogs/Pulse.h"
#include "engine/player/dialogs/SceneDialog.h"

namespace ScriptEngine {

class NSkipDialog : public SceneDialog<NSkipDialog> {
public:
    static void Describe(Binder<NSkipDialog>& bind);

    void Show(bool enable) { SetActive(enable); }

    Ref<Widget> IndicatorBackground;

protected:
    void OnUpdate() override { pulse_.Step(*IndicatorBackground); }

private:
    Pulse pulse_{10};
};

}  // namespace ScriptEngine
