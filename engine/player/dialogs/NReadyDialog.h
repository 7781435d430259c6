// A mark of turning pages. The text boxes use `ReadyDialog` instead.
#pragma once

#include "engine/player/dialogs/SceneDialog.h"
#include "platform/ui/Sprite.h"

namespace ScriptEngine {

class NReadyDialog : public SceneDialog<NReadyDialog> {
public:
    static void Describe(Binder<NReadyDialog>& bind);

    Ref<Sprite> SpriteBooks;
    std::vector<std::string> Books;  // sprite names

protected:
    void OnUpdate() override;
};

}  // namespace ScriptEngine
