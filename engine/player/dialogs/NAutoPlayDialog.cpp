#include "engine/player/dialogs/NAutoPlayDialog.h"

#include "engine/player/StoryHandler.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NAutoPlayDialog);

void NAutoPlayDialog::Describe(Binder<NAutoPlayDialog>& bind) {
    bind.Handler("OnPressSpeed", &NAutoPlayDialog::OnPressSpeed);
}

void NAutoPlayDialog::OnCreate() {
    _SpriteSpeed = GetNode().FindBelow<Sprite>();
    SceneDialog::OnCreate();
}

void NAutoPlayDialog::Show(std::optional<TextProgress> option) {
    if (!option) return Hide();
    _Option = *option;
    SetActive(true);
    if (!_Option.IsAutoForward()) return;
    const int rank = static_cast<int>(_Option.CurrentSpeed) - static_cast<int>(TextSpeed::AUTO_LOW) + 1;
    _SpriteSpeed->SetSprite("autoplay_" + std::to_string(rank));
}

void NAutoPlayDialog::OnPressSpeed() {
    _Option.ChangeNextAuto();
    StoryHandler::Singleton()->OnReceiveTextProgress(_Option);
    Show(_Option);
}

}  // namespace ScriptEngine
