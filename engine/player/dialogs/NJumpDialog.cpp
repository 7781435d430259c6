/*
 * Shows the notice that fits the state of the choices and, on yes, sends the matching jump to the
 * StoryHandler.
 */
#include "engine/player/dialogs/NJumpDialog.h"

#include "engine/player/StoryHandler.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NJumpDialog);

void NJumpDialog::Describe(Binder<NJumpDialog>& bind) {
    bind.Field("notice", &NJumpDialog::LabelNotice);
    bind.Handler("OnPressYes", &NJumpDialog::OnPressYes);
    bind.Handler("OnPressNo", &NJumpDialog::OnPressNo);
    bind.Handler("OnPressClose", &NJumpDialog::OnPressClose);
}

void NJumpDialog::Show(bool areFilled) {
    // Kept until the answer, so that OnPressYes orders the jump the notice has announced.
    _AreFilled = areFilled;
    LabelNotice->SetText(areFilled ? NO_CHOICE : EXIST_CHOICE);
    SetActive(true);
}

void NJumpDialog::OnPressYes() {
    StoryHandler::Singleton()->OnReceiveJumpOrder(_AreFilled ? StoryJumpType::END : StoryJumpType::SELECTOR);
    Hide();
}

}  // namespace ScriptEngine
