#include "engine/player/dialogs/NSelectorController.h"

#include "engine/player/dialogs/NSelectorDialog.h"
#include "engine/player/dialogs/NSelectorImageDialog.h"
#include "engine/player/dialogs/NSelectorPrefabDialog.h"

namespace ScriptEngine {

namespace {

// Asks the dialogs that the scene has, in turn, until one says yes.
bool AnyDialog(const auto& ask) {
    const auto answer = [&](const auto& dialog) { return dialog && ask(*dialog); };
    return answer(NSelectorDialog::Singleton()) || answer(NSelectorImageDialog::Singleton()) ||
           answer(NSelectorPrefabDialog::Singleton());
}

}  // namespace

REGISTER_COMPONENT(NSelectorController);

void NSelectorController::Show(std::shared_ptr<ArticleSelector> selector, SelectChoiceHandler handler) {
    if (!selector) return;
    _OnSelectChoice = std::move(handler);
    if (AnyDialog([&](auto& dialog) { return dialog.Show(selector); }) || IsShown()) return;
    // A choice that no dialog takes (no pictures, no game) still gets text buttons: shown nowhere, it would hold the
    // story for ever, as the story waits for an answer.
    if (const auto buttons = NSelectorDialog::Singleton()) buttons->ShowAsText(selector);
}

void NSelectorController::SelectChoice(int index) {
    const SelectChoiceHandler handler = _OnSelectChoice;  // it may call Show, which replaces the field
    Host::Instance().OnChoiceSelected(index, handler);
}

// Hidden before it answers, as a dialog is: the answer may show the next choice at once, which a later hide would
// take away and leave the story waiting with nothing to tap.
void NSelectorController::Finish(int index) {
    Hide();
    SelectChoice(index);
}

void NSelectorController::Hide() {
    AnyDialog([](auto& dialog) {
        dialog.Hide();
        return false;
    });
}

bool NSelectorController::IsShown() const {
    return AnyDialog([](const auto& dialog) { return dialog.IsShown(); });
}

}  // namespace ScriptEngine
