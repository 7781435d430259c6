// The base of a dialog that a play scene holds at most once. The layouts are listed in docs/story-engine.md.
#pragma once

#include "platform/core/Scene.h"

namespace ScriptEngine {

template <class Dialog>
class SceneDialog : public Component {
public:
    static Ref<Dialog> Singleton() { return Scene::Single<Dialog>(); }  // empty when the scene has none

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool IsShown() const { return GetNode().IsActiveSelf(); }

protected:
    // A hidden node cannot be searched for, so the dialog makes itself known first.
    void OnCreate() override {
        Singleton();
        SetActive(false);
    }
};

}  // namespace ScriptEngine
