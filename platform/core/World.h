// The state behind the object tree and the frame loop. Nothing outside platform/core includes it: nodes and components
// reach it through Tree.h.
#pragma once

#include "platform/core/Component.h"

struct World {
    static World& Get();

    Node root;
    std::string sceneName;
    int scenesBuilt = 0;
    std::vector<TaskHandle> sceneTasks;
    std::optional<std::pair<std::string, Action>> nextScene;

    /// Above 0, hooks are held back in `dueHooks`.
    int buildDepth = 0;
    std::vector<Ref<Component>> dueHooks;
    std::vector<Ref<Component>> unstarted;
    /// Those that get updates, in the order they were enabled. Disabled ones drop out at the end of the frame.
    std::vector<Ref<Component>> running;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    /// Destroyed objects, kept to the end of the frame for the code that is still running in them.
    std::vector<std::unique_ptr<Object>> graveyard;
    double unsteppedTime = 0;

    void RequestHooks(Component& component);
    void RunDueHooks();

    void LoadNextScene();
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();
    void FreeDestroyed();

    void Pause();
    void Resume();
    void Quit();
    void Clear();

private:
    World();
    /// Skips the components that have shown, at an earlier call, that their class lacks the hook: `lacking`.
    void RunOnStarted(void (Component::*hook)(), const char* hookName, std::uint8_t lacking);
    void RunOnActive(void (Component::*hook)(), const char* hookName);
    void DestroyScene(bool spareSurvivors);
};
