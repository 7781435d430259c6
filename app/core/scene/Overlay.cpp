/*
 * Finds a parent that belongs to a Root, making one if the scene has none, and builds layouts
 * below it.
 */
#include "app/core/scene/Overlay.h"

#include "platform/core/Scene.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Root.h"

Node& Overlay::UiRoot() {
    if (Node* named = Scene::TryFind("UIRoot")) return *named;
    if (Root* first = Scene::FindComponent<Root>()) return first->GetNode();
    return Node::Create("UIRoot").Add<Root>().GetNode();
}

Node& Overlay::Add(std::string_view path) {
    // Not `Camera::Main`: a scene's controller asks before the cameras below it have been created.
    Node* camera = Scene::FindByTag("MainCamera");
    return Add(path, camera && camera->FindAbove<Root>() ? *camera : UiRoot());
}

Node& Overlay::Add(std::string_view path, Node& parent) {
    Node& node = Layout::Instantiate(path, parent);
    // "Prefabs/Common/ScreenPanel" becomes "ScreenPanel". Without a slash, npos + 1 wraps to 0 and
    // the whole path is the name.
    node.name = path.substr(path.rfind('/') + 1);
    return node;
}
