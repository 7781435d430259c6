// The current scene: lookups across all of it, and its replacement by the next.
#pragma once

#include "platform/core/Component.h"

namespace Scene {

const std::string& Name();

/// Replaces the scene: destroys all but the nodes kept across scenes, then calls `build`. A request made during a
/// frame's updates and tasks is met at the end of that frame, before it is drawn; one made between frames, early in the
/// next. Of several requests the last holds. `Layout::LoadScene` builds a scene from its layout file.
/// A scene that asks for the next one while it is being built, as an end screen with nothing to show does, gives way
/// to it in the same frame, before anything of it has started or been drawn.
void Replace(std::string name, Action build);
/// Raised with each scene's name once it has been built, also for one that gave way at once.
Event<const std::string&>& Loaded();
/// How many scenes have been built so far, which tells one visit of a scene from the next.
int BuiltCount();

/// The unnamed node above the top-level nodes, for walking the whole tree.
Node& Root();

/// An active node anywhere in the scene, by name or by path ("UIRoot/MainCamera"). Throws `NullReference`.
Node& Find(std::string_view path);
Node* TryFind(std::string_view path);
Node* FindByTag(std::string_view tag);

/// The first component of this type on an active node that is not doomed.
template <class T>
T* FindComponent() {
    return Root().FindBelow<T>();
}

/// For a class's `Singleton()`: finds the scene's one `T` and remembers it for as long as it lives. Empty if none.
template <class T>
Ref<T> Single() {
    static Ref<T> known;
    if (!known) known = FindComponent<T>();
    return known;
}

/// Starts a task that belongs to no node and ends with the scene.
TaskHandle StartTask(AnyTask task);

}  // namespace Scene
