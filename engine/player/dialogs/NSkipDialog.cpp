/*
 * Registers the dialog and binds the widget that pulses to the layout's background field.
 */
#include "engine/player/dialogs/NSkipDialog.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NSkipDialog);

void NSkipDialog::Describe(Binder<NSkipDialog>& bind) {
    bind.Field("background", &NSkipDialog::IndicatorBackground);
}

}  // namespace ScriptEngine
