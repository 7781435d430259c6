// The stage builder of the vertical scene. Its stage has two more layers, for a character's body and face.
#pragma once

#include "engine/player/stage/StageBuilder.h"
#include "platform/core/Scene.h"

namespace ScriptEngine {

class HierarchyVerticalBuilder : public StageBuilder {
public:
    static constexpr const char* GRAPHICS_ROOT = "ScriptVtEngineGraphicsRoot";

    static Ref<HierarchyVerticalBuilder> Singleton() { return Scene::Single<HierarchyVerticalBuilder>(); }

    // As for HierarchyBuilder; each builder has a controller of its own.
    static void SetMainController(std::derived_from<Site::IController> auto& bridge) { _Controller.Set(bridge); }

    /// The scene's own scaler, set to the vertical story's size when the builder is made.
    Ref<Root> uiRoot;

protected:
    Plan MakePlan() const override;
    const ControllerSlot& Controller() const override { return _Controller; }
    void OnCreate() override;

private:
    static inline ControllerSlot _Controller;
};

}  // namespace ScriptEngine
