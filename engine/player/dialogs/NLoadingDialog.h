// The spinner in the stage's corner, which turns from the start until it is hidden. It makes its own picture.
#pragma once

#include "engine/player/dialogs/SceneDialog.h"
#include "platform/ui/Picture.h"

namespace ScriptEngine {

class NLoadingDialog : public SceneDialog<NLoadingDialog> {
public:
    static constexpr int ANGLE_LIMIT = 360;

protected:
    void OnCreate() override { Singleton(); }
    void OnUpdate() override;

private:
    void MakeSpinner();

    int _Angle = 0;
    Ref<Picture> _Texture;
};

}  // namespace ScriptEngine
