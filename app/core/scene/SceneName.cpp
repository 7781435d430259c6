/*
 * Turns scenes into names and back through a table expanded from the same list as the enum, so
 * that a scene's value is its index.
 */
#include "app/core/scene/SceneName.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace {

#define SCENE_TEXT(name) #name,
constexpr std::string_view kNames[] = {SCENE_NAMES(SCENE_TEXT)};
#undef SCENE_TEXT

}  // namespace

std::string ToString(SceneName scene) {
    // The index is not checked, so the value must be one of the enumerators.
    return std::string(kNames[static_cast<int>(scene)]);
}

std::optional<SceneName> ParseSceneName(std::string_view name) {
    const auto found = std::find(std::begin(kNames), std::end(kNames), name);
    if (found == std::end(kNames)) return std::nullopt;
    // "HomeScene" is found at index 2, which is the value of SceneName::HomeScene.
    return static_cast<SceneName>(found - kNames);
}

bool IsRunningScene(SceneName scene) {
    return Scene::Name() == ToString(scene);
}

bool IsUprightStoryScene(SceneName scene) {
    using enum SceneName;
    return scene == VerticalPlayScene || scene == ClearPopupVerticalScene || scene == PlaySceneNovelMode ||
           scene == StorySceneNovel || scene == PlaySceneChatMode || scene == PlaySceneComicMode;
}

bool IsWideStoryScene(SceneName scene) {
    using enum SceneName;
    // A scene added to this set or the upright one also passes through the connect scene and is
    // not recorded in SCENE_NAME.
    return scene == PlayScene || scene == ClearPopupScene || scene == MovieScene || scene == StoryScene;
}
