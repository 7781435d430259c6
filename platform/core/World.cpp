/*
 * Keeps the lists behind the object tree and works through them in the passes of a frame. Hooks
 * may create and destroy objects during a pass, so entries are `Ref`s tested before use, and lists
 * that are used up are taken away before they are walked. Buried objects keep their memory until
 * `FreeDestroyed` has had their tasks abandoned. A scene change uses the same destruction pass,
 * without waiting for the end of the frame.
 */
#include "platform/core/World.h"

#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Tree.h"

World& World::Get() {
    static World& world = *new World;
    return world;
}

World::World() {
    root.isActive_ = true;
}

namespace Tree {

Node& Root() {
    return World::Get().root;
}

void OpenBuild() {
    ++World::Get().buildDepth;
}

void CloseBuild() {
    // With builds nested two deep, the inner close goes from 2 to 1 and runs nothing; the outer
    // one reaches 0 and runs the hooks of both.
    if (--World::Get().buildDepth == 0) World::Get().RunDueHooks();
}

void RequestHooks(Component& component) {
    World::Get().RequestHooks(component);
}

void Doom(Node& node) {
    World::Get().doomedNodes.emplace_back(&node);
}

void Doom(Component& component) {
    World::Get().doomedComponents.emplace_back(&component);
}

void Bury(std::unique_ptr<Object> object) {
    World::Get().graveyard.push_back(std::move(object));
}

void AddUnstarted(Component& component) {
    World::Get().unstarted.emplace_back(&component);
}

void AddRunning(Component& component) {
    World::Get().running.emplace_back(&component);
}

}  // namespace Tree

void World::RequestHooks(Component& component) {
    if (buildDepth > 0) {
        dueHooks.emplace_back(component);
    } else {
        component.RunDueHooks();
    }
}

void World::RunDueHooks() {
    for (const Ref<Component>& component : std::exchange(dueHooks, {})) {
        if (component) component->RunDueHooks();
    }
}

void World::LoadNextScene() {
    // Two scenes that name each other at once still let frames run between them.
    constexpr int kMostLoads = 2;
    for (int loads = 0; nextScene && loads < kMostLoads; ++loads) {
        // Taken out before the build, so that a request found afterwards is a new one. If A asks
        // for B while being built, both are built in this call; what B asks for stays for the next
        // call.
        auto [name, build] = *std::exchange(nextScene, std::nullopt);
        DestroyScene(true);
        sceneName = std::move(name);
        ++scenesBuilt;
        if (build) Guarded("loading a scene", [&build = build] { Node::BuildTogether(build); });
        Scene::Loaded()(sceneName);
    }
}

void World::RunStarts() {
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            // `isStarted_` is raised only for a running component, and before its hook, so a
            // second entry does not start it twice.
            if (!component || !component->isRunning_ || std::exchange(component->isStarted_, true)) continue;
            component->RunHook(&Component::OnStart, "OnStart");
        }
    }
}

void World::RunFixedSteps() {
    // Starting from nothing left over, a frame as long as 2.5 steps runs two and carries half a
    // step into the next frame.
    for (unsteppedTime += Clock::DeltaTime(); unsteppedTime >= Clock::kFixedStep; unsteppedTime -= Clock::kFixedStep) {
        RunOnStarted(&Component::OnFixedUpdate, "OnFixedUpdate", Component::kLacksFixedUpdate);
        Scheduler::Resume({Wait::Kind::FixedStep});
    }
}

void World::RunUpdates() {
    RunOnStarted(&Component::OnUpdate, "OnUpdate", Component::kLacksUpdate);
}

void World::RunLateUpdates() {
    RunOnStarted(&Component::OnLateUpdate, "OnLateUpdate", Component::kLacksLateUpdate);
}

void World::DestroyDoomed() {
    // Destroying can doom further objects, so this goes on until both lists stay empty.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->RemoveNow();
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}

void World::FreeDestroyed() {
    // Abandoning a task can destroy more objects, whose tasks must go before their memory does.
    for (std::size_t swept = SIZE_MAX; swept != graveyard.size();) {
        // If 3 objects are buried and the sweep buries 2 more, 5 differs from 3 and another sweep
        // follows. Even an empty graveyard gets one sweep, which forgets ended tasks.
        swept = graveyard.size();
        Scheduler::Sweep();
    }
    // The member is empty before the first destructor runs, so burying something from there does
    // not touch the vector being cleared.
    std::exchange(graveyard, {}).clear();
    std::erase_if(running, [](const Ref<Component>& component) {
        // One whose class has none of the frame hooks needs no place on the list.
        if (component)
            component->isListed_ = component->isRunning_ && !component->node_->isParked_ &&
                                   component->lacks_ != Component::kLacksEveryFrameHook;
        return !component || !component->isListed_;
    });
}

void World::Pause() {
    RunOnActive(&Component::OnAppPause, "OnAppPause");
}

void World::Resume() {
    RunOnActive(&Component::OnAppResume, "OnAppResume");
}

void World::Quit() {
    RunOnActive(&Component::OnAppQuit, "OnAppQuit");
}

void World::Clear() {
    DestroyScene(false);
    Scheduler::StopAll();
    FreeDestroyed();
    // Cleared late, because destroy hooks and ending tasks above may have asked for another scene.
    nextScene.reset();
    sceneName.clear();
}

void World::RunOnStarted(void (Component::*hook)(), const char* hookName, std::uint8_t lacking) {
    // By index: hooks enable further components.
    for (std::size_t i = 0; i < running.size(); ++i) {
        // Nothing leaves the list during the pass: entries that are gone or switched off are
        // skipped here and dropped in `FreeDestroyed`. A component added meanwhile is reached too,
        // but runs only if it has been started.
        Component* component = running[i].Get();
        if (component && !(component->lacks_ & lacking) && component->isRunning_ && component->isStarted_ &&
            !component->node_->isParked_)
            component->RunHook(hook, hookName);
    }
}

void World::RunOnActive(void (Component::*hook)(), const char* hookName) {
    for (Component* component : root.AllBelow<Component>()) {
        // An earlier hook of this pass may have destroyed the component.
        if (component->IsAlive()) component->RunHook(hook, hookName);
    }
}

void World::DestroyScene(bool spareSurvivors) {
    Scheduler::Stop(sceneTasks);
    // The second round takes what the destroy hooks of the first one made.
    for (int round = 0; round < 2; ++round) {
        for (Node* node : root.Children()) {
            if (!spareSurvivors || !node->survivesScenes_) node->Destroy();
        }
        // Done in each round, so that the old nodes are gone before the next scene is built.
        DestroyDoomed();
    }
}
