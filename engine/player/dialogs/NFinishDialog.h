// Asks where the reader wants to go on leaving the story.
#pragma once

#include "engine/player/FinishSetting.h"
#include "engine/player/dialogs/SceneDialog.h"

namespace ScriptEngine {

class NFinishDialog : public SceneDialog<NFinishDialog> {
public:
    static void Describe(Binder<NFinishDialog>& bind);

    void OnStory() { Leave(FinishDestination::SELECT); }
    void OnItemView() { Leave(FinishDestination::ITEM_VIEW); }
    void OnCompletePanel() { Leave(FinishDestination::COMPLETE_PANEL); }
    void OnHome();
    void OnCancel() { Hide(); }

private:
    void Leave(FinishDestination destination);
};

}  // namespace ScriptEngine
