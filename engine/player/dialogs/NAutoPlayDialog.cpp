/*
 * Keeps the last TextProgress it was shown, draws its speed as a picture, and on a tap advances
 * that copy and reports it to the StoryHandler.
 */
#include "engine/player/dialogs/NAutoPlayDialog.h"

#include "engine/player/StoryHandler.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NAutoPlayDialog);

void NAutoPlayDialog::Describe(Binder<NAutoPlayDialog>& bind) {
    bind.Handler("OnPressSpeed", &NAutoPlayDialog::OnPressSpeed);
}

void NAutoPlayDialog::OnCreate() {
    _SpriteSpeed = GetNode().FindBelow<Sprite>();
    _Button = GetNode().FindBelow<Button>();
    SceneDialog::OnCreate();
}

void NAutoPlayDialog::Show(std::optional<TextProgress> option) {
    if (!option) return Hide();
    _Option = *option;
    SetActive(true);
    // At a speed that is not automatic the mark appears with the picture it had before.
    if (!_Option.IsAutoForward()) return;
    // Ranks count from 1: AUTO_LOW gives "autoplay_1", and the speed one above it "autoplay_2".
    const int rank = static_cast<int>(_Option.CurrentSpeed) - static_cast<int>(TextSpeed::AUTO_LOW) + 1;
    SetSpriteName("autoplay_" + std::to_string(rank));
}

void NAutoPlayDialog::SetSpriteName(const std::string& name) {
    _SpriteSpeed->SetSprite(name);
    // Each state has its own sprite, so one left out would show an old speed when hovered or
    // pressed.
    for (const Button::State state : {Button::State::Normal, Button::State::Hover, Button::State::Pressed}) {
        _Button->SetSprite(state, name);
    }
}

void NAutoPlayDialog::OnPressSpeed() {
    _Option.ChangeNextAuto();
    StoryHandler::Singleton()->OnReceiveTextProgress(_Option);
    Show(_Option);
}

}  // namespace ScriptEngine
