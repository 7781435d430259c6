/*
 * Supplies the shared stage builder with its plan: a stage of the configured basic size, and a
 * screen of the same height whose width follows the real screen's shape.
 */
#include "engine/player/stage/HierarchyBuilder.h"

#include "engine/SiteConfig.h"
#include "framework/Debug.h"
#include "platform/core/Screen.h"

namespace ScriptEngine {

REGISTER_COMPONENT(HierarchyBuilder);

StageBuilder::Plan HierarchyBuilder::MakePlan() const {
    constexpr int kLeastTapWidth = 800;
    const Vec2 size = Whole(Site::DisplayConfig::Instance().BasicSize());
    const int width = Scaled(size.y, Screen::Width(), Screen::Height());
    // On a screen only 600 units wide the tap area is still 800 wide.
    return {.rootName = GRAPHICS_ROOT,
            .size = size,
            .screenSize = {width, size.y},
            .tapSize = {std::max(width, kLeastTapWidth), size.y},
            .mainLayers = CharacterLayers(),
            .fireTemplate = "fire"};
}

void HierarchyBuilder::OnBuiltAlready() const {
    Debug::LogWarning("StoryHandler is loaded ALREADY.");
}

}  // namespace ScriptEngine
