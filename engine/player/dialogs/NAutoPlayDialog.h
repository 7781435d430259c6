// The mark that shows the speed of automatic play. A tap on it goes on to the next speed.
#pragma once

#include "engine/player/TextProgress.h"
#include "engine/player/dialogs/Pulse.h"
#include "engine/player/dialogs/SceneDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace ScriptEngine {

class NAutoPlayDialog : public SceneDialog<NAutoPlayDialog> {
public:
    static void Describe(Binder<NAutoPlayDialog>& bind);

    void Show(std::optional<TextProgress> option);  // nothing hides the mark
    void OnPressSpeed();

protected:
    void OnCreate() override;
    void OnUpdate() override { pulse_.Step(*_SpriteSpeed); }

private:
    /// The speed's picture, and the button's face at rest, hovered and pressed.
    void SetSpriteName(const std::string& name);

    TextProgress _Option;
    Pulse pulse_{3};
    Ref<Sprite> _SpriteSpeed;
    Ref<Button> _Button;
};

}  // namespace ScriptEngine
