// One layer of ready-made stage objects, which an article names among the built-in layouts.
#pragma once

#include "engine/model/Article.h"
#include "platform/layout/Layout.h"

namespace ScriptEngine {

class ResourceManager;

class PrefabEffect : public Component {
public:
    void On(const std::shared_ptr<ArticlePrefab>& article);  // null turns it off; another name replaces the object
    void Off();

protected:
    void OnCreate() override;

private:
    void OnLoadPrefab(const std::string& name, const Layout& layout);

    Ref<Node> _Object;
    Ref<ResourceManager> _Resource;
};

}  // namespace ScriptEngine
