// The engine's own menu inside a story. Each button acts and closes it.
#pragma once

#include "engine/player/TextProgress.h"
#include "engine/player/dialogs/SceneDialog.h"

namespace ScriptEngine {

class StoryHandler;

class NMenuSocialDialog : public SceneDialog<NMenuSocialDialog> {
public:
    static void Describe(Binder<NMenuSocialDialog>& bind);

    /// Opens the menu where the stage puts it, at the middle.
    void Show();

    void OnPressOption();
    void OnPressHistory();
    void OnPressAuto();
    void OnPressSkip();
    void OnPressFast();
    void OnPressBack();
    void OnPressMypage();

private:
    static StoryHandler& GetHandler();
    static void SendTextProgress(TextProgress progress);
};

}  // namespace ScriptEngine
