/*
 * Finds or creates the one component that holds the table, and reads its texts back, plain or as
 * JSON.
 */
#include "engine/player/PermanentMemory.h"

#include "platform/core/Scene.h"

namespace ScriptEngine {

Ref<PermanentMemory> PermanentMemory::Singleton() {
    if (auto memory = Scene::Single<PermanentMemory>()) return memory;
    Node& node = Node::Create("PermanentMemory");
    node.KeepAcrossScenes();
    return node.Add<PermanentMemory>();
}

std::optional<std::string> PermanentMemory::Get(const std::string& scene) const {
    auto found = _Table.find(scene);
    return found == _Table.end() ? std::nullopt : std::optional(found->second);
}

Json PermanentMemory::GetHash(const std::string& scene) const {
    // A scene with no entry and one whose text does not parse both give a null value.
    return Json::TryParse(Get(scene).value_or("")).value_or(Json());
}

}  // namespace ScriptEngine
