// What nodes and components ask of the state behind the object tree, which is built on them: the root that every node
// without a parent hangs below, the hooks held back while a subtree is built, and the lists of what starts, runs and
// is destroyed. World.cpp carries it out, so that Node.cpp and Component.cpp need nothing of World's own.
#pragma once

#include <memory>

class Component;
class Node;
class Object;

namespace Tree {

Node& Root();

/// Hooks requested while a build is open run when the outermost one ends.
void OpenBuild();
void CloseBuild();
/// Runs the component's due hooks now, or when the open build ends.
void RequestHooks(Component& component);

/// Destroyed at the end of the frame.
void Doom(Node& node);
void Doom(Component& component);
/// Kept to the end of the frame for the code that is still running in it.
void Bury(std::unique_ptr<Object> object);

/// Started before its next update.
void AddUnstarted(Component& component);
/// Updated each frame from now on, while it runs.
void AddRunning(Component& component);

}  // namespace Tree
