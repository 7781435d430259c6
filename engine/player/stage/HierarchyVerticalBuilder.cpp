/*
 * Supplies the shared stage builder with the plan of a vertical stage, and sets the scene's root
 * to the same size before the base class starts its own creation.
 */
#include "engine/player/stage/HierarchyVerticalBuilder.h"

#include "engine/SiteConfig.h"
#include "platform/core/Screen.h"

namespace ScriptEngine {

REGISTER_COMPONENT(HierarchyVerticalBuilder);

void HierarchyVerticalBuilder::OnCreate() {
    uiRoot = Scene::FindComponent<Root>();
    if (uiRoot) uiRoot->SetDesignSize(Whole(Site::DisplayConfig::Instance().VerticalStorySize()));
    StageBuilder::OnCreate();
}

StageBuilder::Plan HierarchyVerticalBuilder::MakePlan() const {
    const Vec2 size = Whole(Site::DisplayConfig::Instance().VerticalStorySize());
    // One side is kept from the design and the other follows the screen's shape: the width is kept
    // when the scene fits to width, otherwise the height.
    const Vec2 screenSize = FitsWidth() ? Vec2{size.x, Scaled(size.x, Screen::Height(), Screen::Width())}
                                        : Vec2{Scaled(size.y, Screen::Width(), Screen::Height()), size.y};
    std::vector<FarType> layers = CharacterLayers();
    layers.insert(layers.end(), {FarType::VERTICAL_BASE, FarType::VERTICAL_FACE});
    return {.rootName = GRAPHICS_ROOT,
            .size = size,
            .screenSize = screenSize,
            .tapSize = screenSize,
            .mainLayers = layers,
            .fireTemplate = "vt_fire"};
}

}  // namespace ScriptEngine
