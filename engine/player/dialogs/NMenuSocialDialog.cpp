/*
 * Carries the presses of the in-story menu over to the running story. The buttons for auto, fast
 * and back take a copy of the handler's present text progress, alter it and send the whole copy
 * back, so what they leave alone is kept. Option, history and jump open another dialog instead,
 * with data read from the handler at the moment of the press. The menu holds no story state
 * itself, so it has nothing to refresh when it opens.
 */
#include "engine/player/dialogs/NMenuSocialDialog.h"

#include "engine/player/StoryHandler.h"
#include "engine/player/dialogs/NHistoryDialog.h"
#include "engine/player/dialogs/NJumpDialog.h"
#include "engine/player/dialogs/NOptionSocialDialog.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NMenuSocialDialog);

void NMenuSocialDialog::Describe(Binder<NMenuSocialDialog>& bind) {
    bind.Handler("Show", &NMenuSocialDialog::Show);
    bind.Handler("Hide", &NMenuSocialDialog::Hide);
    bind.Handler("OnPressOption", &NMenuSocialDialog::OnPressOption);
    bind.Handler("OnPressHistory", &NMenuSocialDialog::OnPressHistory);
    bind.Handler("OnPressAuto", &NMenuSocialDialog::OnPressAuto);
    bind.Handler("OnPressSkip", &NMenuSocialDialog::OnPressSkip);
    bind.Handler("OnPressFast", &NMenuSocialDialog::OnPressFast);
    bind.Handler("OnPressBack", &NMenuSocialDialog::OnPressBack);
    bind.Handler("OnPressMypage", &NMenuSocialDialog::OnPressMypage);
}

void NMenuSocialDialog::Show() {
    GetNode().position = {0, 0};
    // Qualified on purpose: this class's own Show hides the base one, and a bare call here would
    // recurse without end.
    SceneDialog::Show();
}

// Looked up afresh for each call. A StoryHandler has to be in the scene before a button can be
// pressed.
StoryHandler& NMenuSocialDialog::GetHandler() {
    return *StoryHandler::Singleton();
}

void NMenuSocialDialog::SendTextProgress(TextProgress progress) {
    GetHandler().OnReceiveTextProgress(progress);
}

void NMenuSocialDialog::OnPressOption() {
    NOptionSocialDialog::Singleton()->Show(GetHandler().Setting());
    Hide();
}

void NMenuSocialDialog::OnPressHistory() {
    NHistoryDialog::Singleton()->Show(GetHandler().PlayerTextHistory());
    Hide();
}

void NMenuSocialDialog::OnPressAuto() {
    TextProgress progress = GetHandler().Progress();
    progress.ChangeManual2Auto();
    SendTextProgress(progress);
    Hide();
}

void NMenuSocialDialog::OnPressSkip() {
    NJumpDialog::Singleton()->Show(GetHandler().Player.AreAllChoicesFilled());
    Hide();
}

void NMenuSocialDialog::OnPressFast() {
    TextProgress progress = GetHandler().Progress();
    // Speed is the one thing set here; the mode in the copied progress goes back as it came.
    progress.CurrentSpeed = TextSpeed::SKIP;
    SendTextProgress(progress);
    Hide();
}

void NMenuSocialDialog::OnPressBack() {
    TextProgress progress = GetHandler().Progress();
    progress.Change2Back();
    SendTextProgress(progress);
    Hide();
}

void NMenuSocialDialog::OnPressMypage() {
    GetHandler().OnReceiveFinishSetting({FinishDestination::HOME});
    Hide();
}

}  // namespace ScriptEngine
