// Components that live until the app ends.
#pragma once

#include "platform/core/Scene.h"

/// The one `T` of the run. The first call makes it, on a node that survives scene loads.
template <class T>
T& Resident(const char* name) {
    if (Ref<T> known = Scene::Single<T>()) return *known;
    Node& node = Node::Create(name);
    node.KeepAcrossScenes();
    return node.Add<T>();
}
