// The frame loop's body and the life of the app. A window or a test calls `RunFrame` once for each frame.
#pragma once

#include "platform/core/Event.h"

namespace Runtime {

/// Input, a pending scene load, starts, fixed steps, updates, tasks, late updates, deferred destruction, arranging,
/// drawing, and the tasks that wait for the end of the frame.
void RunFrame();

enum class Phase {
    Input,
    /// After all the app's code has had its turn: the last chance to move things before they are drawn.
    Arrange,
    Draw,
};

/// Hangs one of the platform's services into the frame. As a static: `const Runtime::Step step(Phase::Input, &Poll);`
struct Step {
    Step(Phase phase, void (*run)());
};

/// The app goes to the background and comes back. No frames should be run in between.
void Pause();
void Resume();
bool IsPaused();

/// While something has taken over the screen, frames only take input, arrange and draw, and scaled time stands still.
void SetFrozen(bool frozen);
bool IsFrozen();

/// Asks whoever runs the frames to stop after this one.
void RequestQuit();
bool IsQuitRequested();
/// Runs the quit hooks, then destroys every node and task.
void Shutdown();

/// For services that are not components. Raised after the components' hooks.
Event<>& OnPause();
Event<>& OnResume();
Event<>& OnShutdown();

}  // namespace Runtime
