/*
 * Keeps at most one ready-made object on its layer: On asks the resource manager for the named
 * layout, and OnLoadPrefab places it once that is loaded.
 */
#include "engine/player/stage/PrefabEffect.h"

#include "engine/model/FileName.h"
#include "engine/player/Logged.h"
#include "engine/player/cache/ResourceManager.h"

namespace ScriptEngine {

void PrefabEffect::OnCreate() {
    _Resource = GetNode().Add<ResourceManager>().AddResource<ResourceDirectory>();
}

void PrefabEffect::On(const std::shared_ptr<ArticlePrefab>& article) {
    if (!article) return Off();
    const std::string name = FileName::Stem(article->Uri);
    if (_Object && _Object->name == name) return;
    Off();
    Logged("PrefabEffect.On(): ",
           [&] { _Resource->LoadObjectTemplate(name, Bind(&PrefabEffect::OnLoadPrefab, name)); });
}

void PrefabEffect::Off() {
    if (_Object) _Object->Destroy();
    _Object = nullptr;
}

void PrefabEffect::OnLoadPrefab(const std::string& name, const Layout& layout) {
    // An object already standing wins over a layout that arrives later.
    if (!layout || _Object) return;
    _Object = layout.Instantiate(GetNode());
    // On compares this name to leave an object alone when it is asked for again.
    _Object->name = name;
    _Object->scale = {1, 1};
}

}  // namespace ScriptEngine
