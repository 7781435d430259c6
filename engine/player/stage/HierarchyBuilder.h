// The stage builder of the landscape, novel, chat and comic scenes.
#pragma once

#include "engine/player/stage/StageBuilder.h"
#include "platform/core/Scene.h"

namespace ScriptEngine {

class HierarchyBuilder : public StageBuilder {
public:
    static constexpr const char* GRAPHICS_ROOT = "ScriptEngineGraphicsRoot";

    static Ref<HierarchyBuilder> Singleton() { return Scene::Single<HierarchyBuilder>(); }

    // The scene's bridge calls this when it is created, so it stands before the builder in the layout.
    static void SetMainController(std::derived_from<Site::IController> auto& bridge) { _Controller.Set(bridge); }

protected:
    Plan MakePlan() const override;
    const ControllerSlot& Controller() const override { return _Controller; }
    void OnBuiltAlready() const override;

private:
    static inline ControllerSlot _Controller;
};

}  // namespace ScriptEngine
