/*
 * Answers lookups and scene requests from the state that `World` holds. Lookups by path and by tag
 * share `Search`, one depth-first walk over active nodes, and differ only in the match they pass
 * to it. A replacement is merely recorded here; `World::LoadNextScene` carries it out later.
 */
#include "platform/core/Scene.h"

#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

namespace Scene {
namespace {

/// The first node that `match` gives for an active node, in tree order; a doomed one only if there is no other.
Node* Search(const Node& parent, const std::function<Node*(Node&)>& match) {
    Node* doomed = nullptr;
    for (const auto& child : parent.RawChildren()) {
        if (!child->IsActive()) continue;
        // The child itself is tried before what lies below it, so a parent wins over its own
        // descendant.
        for (const bool isBelow : {false, true}) {
            Node* found = isBelow ? Search(*child, match) : match(*child);
            // For a path, `match` gives a node further down than `child`, whose own activity has
            // not been tested yet.
            if (!found || !found->IsActive()) continue;
            if (!found->IsDoomed()) return found;
            if (!doomed) doomed = found;
        }
    }
    return doomed;
}

}  // namespace

const std::string& Name() {
    return World::Get().sceneName;
}

void Replace(std::string name, Action build) {
    World::Get().nextScene.emplace(std::move(name), std::move(build));
}

int BuiltCount() {
    return World::Get().scenesBuilt;
}

Event<const std::string&>& Loaded() {
    static Event<const std::string&> loaded;
    return loaded;
}

Node& Root() {
    return World::Get().root;
}

Node& Find(std::string_view path) {
    Node* found = TryFind(path);
    if (!found) throw NullReference("the scene has no active \"" + std::string(path) + '"');
    return *found;
}

Node* TryFind(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::string_view first = path.substr(0, path.find('/'));
    // "UIRoot/MainCamera" gives "UIRoot" and "MainCamera". Without a slash, `min` keeps the start
    // within the string, where `substr` would otherwise throw, and `rest` is empty.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    return Search(Root(), [&](Node& node) { return node.name == first ? node.TryFind(rest) : nullptr; });
}

Node* FindByTag(std::string_view tag) {
    return Search(Root(), [&](Node& node) { return node.tag == tag ? &node : nullptr; });
}

TaskHandle StartTask(AnyTask task) {
    return Scheduler::Start(std::move(task), {&World::Get().sceneTasks});
}

}  // namespace Scene
