// Hands a press on the stage to the `StoryHandler`. Its node needs a `TapArea`.
#pragma once

#include "platform/core/Scene.h"
#include "platform/ui/TapArea.h"

namespace ScriptEngine {

class NGameDialog : public Component, public TapListener {
public:
    static Ref<NGameDialog> Singleton() { return Scene::Single<NGameDialog>(); }

    void OnPress(bool isDown) override;
};

}  // namespace ScriptEngine
