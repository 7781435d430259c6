/*
 * Turns the buttons of the leaving dialog into a FinishDestination for the StoryHandler;
 * cancelling only hides the dialog.
 */
#include "engine/player/dialogs/NFinishDialog.h"

#include "engine/Host.h"
#include "engine/player/StoryHandler.h"
#include "platform/core/Binder.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NFinishDialog);

void NFinishDialog::Describe(Binder<NFinishDialog>& bind) {
    bind.Handler("OnStory", &NFinishDialog::OnStory);
    bind.Handler("OnItemView", &NFinishDialog::OnItemView);
    bind.Handler("OnCompletePanel", &NFinishDialog::OnCompletePanel);
    bind.Handler("OnHome", &NFinishDialog::OnHome);
    bind.Handler("OnCancel", &NFinishDialog::OnCancel);
}

// Of the ways out, this one alone is logged with the host, before the handler is told to leave.
void NFinishDialog::OnHome() {
    Host::Instance().LogReturnToTop();
    Leave(FinishDestination::HOME);
}

void NFinishDialog::Leave(FinishDestination destination) {
    StoryHandler::Singleton()->OnReceiveFinishSetting({destination});
    Hide();
}

}  // namespace ScriptEngine
