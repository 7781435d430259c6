#include "platform/core/Runtime.h"

#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

namespace Runtime {
namespace {

bool isPaused = false;
bool isQuitRequested = false;
/// Set while frozen.
std::optional<float> timeScaleBeforeFreeze;

std::vector<std::pair<Phase, void (*)()>>& Steps() {
    static std::vector<std::pair<Phase, void (*)()>> steps;
    return steps;
}

void RunSteps(Phase phase) {
    for (const auto& step : Steps()) {
        if (step.first == phase) Guarded("the frame loop", step.second);
    }
}

void RunScene(World& world) {
    world.LoadNextScene();

    // Starts run between all stages, so that nothing is drawn before it has started.
    world.RunStarts();
    world.RunFixedSteps();
    world.RunStarts();
    world.RunUpdates();
    world.RunStarts();
    Scheduler::Resume({Wait::Kind::Frames, Wait::Kind::Condition});
    Scheduler::Resume({Wait::Kind::Seconds, Wait::Kind::RealSeconds});
    world.RunStarts();
    world.RunLateUpdates();
    world.RunStarts();
    world.DestroyDoomed();

    // A scene asked for during this frame replaces the old one before the frame is drawn, so that the frame of the
    // request already shows it: it starts now, and its first update is in the next frame.
    if (world.nextScene) {
        world.LoadNextScene();
        world.RunStarts();
        world.DestroyDoomed();
    }
}

}  // namespace

Step::Step(Phase phase, void (*run)()) {
    Steps().emplace_back(phase, run);
}

void RunFrame() {
    World& world = World::Get();
    Clock::Tick();
    RunSteps(Phase::Input);
    const bool isSceneRunning = !IsFrozen();
    if (isSceneRunning) RunScene(world);
    RunSteps(Phase::Arrange);
    RunSteps(Phase::Draw);
    if (isSceneRunning && !IsFrozen()) Scheduler::Resume({Wait::Kind::EndOfFrame});
    world.FreeDestroyed();
}

void Pause() {
    if (std::exchange(isPaused, true)) return;
    World::Get().Pause();
    OnPause()();
}

void Resume() {
    if (!std::exchange(isPaused, false)) return;
    World::Get().Resume();
    OnResume()();
}

bool IsPaused() {
    return isPaused;
}

void SetFrozen(bool frozen) {
    if (frozen == IsFrozen()) return;
    const float scale = Clock::TimeScale();
    Clock::SetTimeScale(timeScaleBeforeFreeze.value_or(0));
    timeScaleBeforeFreeze = frozen ? std::optional(scale) : std::nullopt;
}

bool IsFrozen() {
    return timeScaleBeforeFreeze.has_value();
}

void RequestQuit() {
    isQuitRequested = true;
}

bool IsQuitRequested() {
    return isQuitRequested;
}

void Shutdown() {
    World::Get().Quit();
    World::Get().Clear();
    OnShutdown()();
    isPaused = isQuitRequested = false;
}

Event<>& OnPause() {
    static Event<> event;
    return event;
}

Event<>& OnResume() {
    static Event<> event;
    return event;
}

Event<>& OnShutdown() {
    static Event<> event;
    return event;
}

}  // namespace Runtime
