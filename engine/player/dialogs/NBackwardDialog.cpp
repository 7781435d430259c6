/*
 * Binds the scene's "background" to the widget that the dialog pulses in each update.
 */
#include "engine/player/dialogs/NBackwardDialog.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NBackwardDialog);

void NBackwardDialog::Describe(Binder<NBackwardDialog>& bind) {
    bind.Field("background", &NBackwardDialog::DialogBackground);
}

}  // namespace ScriptEngine
