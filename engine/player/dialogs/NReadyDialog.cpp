/*
 * Steps through the pictures five times a second and wraps round: with three, 0.5 s shows number
 * 2, 0.7 s number 0.
 */
#include "engine/player/dialogs/NReadyDialog.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NReadyDialog);

void NReadyDialog::Describe(Binder<NReadyDialog>& bind) {
    bind.Field("mark", &NReadyDialog::SpriteBooks);
    bind.Field("books", &NReadyDialog::Books);
}

void NReadyDialog::OnUpdate() {
    if (!Books.empty()) SpriteBooks->SetSprite(Books[static_cast<size_t>(5 * Clock::RealTime()) % Books.size()]);
}

}  // namespace ScriptEngine
