/*
 * Drives a component through its life by comparing the state it should be in with flags for what
 * has already run. Each flag is changed before its hook is called, so a hook that leads back here
 * does not run twice. Removal runs the last hooks while the component is still on its node, and
 * only then expires it and hands it to `Tree`.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Scheduler.h"
#include "platform/core/Trace.h"
#include "platform/core/Tree.h"

namespace {

// Takes `action` by value, so the coroutine keeps its own copy after `After` has returned.
Task CallLater(float seconds, Action action) {
    co_await WaitSeconds(seconds);
    if (action) action();
}

}  // namespace

std::size_t detail::NextTypeIndex() {
    static std::size_t next = 0;
    return next++;
}

bool detail::NoteMatch(std::vector<signed char>*& matches, std::size_t index, bool isMatch) {
    if (!matches) matches = new std::vector<signed char>;
    // New entries are 0, meaning not yet known: index 5 in a list of 2 leaves 2 to 4 at 0.
    if (index >= matches->size()) matches->resize(index + 1);
    (*matches)[index] = isMatch ? 1 : -1;
    return isMatch;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(isEnabled_, enabled) != enabled && node_) Tree::RequestHooks(*this);
}

void Component::Remove() {
    if (!std::exchange(isDoomed_, true)) Tree::Doom(*this);
}

void Component::RemoveNow() {
    if (isDying_) return;
    RunLastHooks();
    Expire();
    ++Node::shapeChanges_;
    auto& siblings = node_->components_;
    // Looked up only after the hooks, which may have changed the list.
    const auto self =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& other) { return other.get() == this; });
    // Handed over before the erase, which would otherwise delete the component inside its own
    // method.
    Tree::Bury(std::move(*self));
    siblings.erase(self);
}

TaskHandle Component::StartTask(AnyTask task) {
    if (isDying_ || !node_->IsActive()) return {};
    return Scheduler::Start(std::move(task), {&tasks_, &node_->tasks_}, node_);
}

TaskHandle Component::After(float seconds, Action action) {
    return StartTask(CallLater(seconds, std::move(action)));
}

void Component::StopAllTasks() {
    Scheduler::Stop(tasks_);
}

void Component::NotifyDrawn() {
    // A draw while not running does not use up the one call.
    if (isRunning_ && !std::exchange(wasDrawn_, true)) RunHook(&Component::OnFirstDrawn, "OnFirstDrawn");
}

void Component::RunHook(void (Component::*hook)(), const char* hookName) {
    // Declared before `here`, which points to it, and so outlives it.
    const struct {
        const Component* component;
        const char* hookName;
    } running{this, hookName};
    const TracePlace here(&running, [](const void* context) {
        const auto& [component, name] = *static_cast<const decltype(running)*>(context);
        return detail::NameOfType(typeid(*component)) + "::" + name + "\non " + component->node_->Path();
    });
    try {
        (this->*hook)();
    } catch (...) {
        ReportFailure(std::current_exception(),
                      detail::NameOfType(typeid(*this)) + "::" + hookName + "\non " + node_->Path());
    }
}

void Component::RunDueHooks() {
    // Creation waits for an active node but not for the component to be enabled.
    if (!isDying_ && node_->IsActive() && !std::exchange(isCreated_, true)) RunHook(&Component::OnCreate, "OnCreate");

    const bool shouldRun = isCreated_ && !isDying_ && IsActiveAndEnabled();
    if (std::exchange(isRunning_, shouldRun) == shouldRun) return;
    if (!shouldRun) return RunHook(&Component::OnDisable, "OnDisable");

    if (!isStarted_) Tree::AddUnstarted(*this);
    if (!std::exchange(isListed_, true)) Tree::AddRunning(*this);
    RunHook(&Component::OnEnable, "OnEnable");
}

void Component::RunLastHooks() {
    if (std::exchange(isDying_, true)) return;
    isDoomed_ = true;
    StopAllTasks();
    // With `isDying_` set, nothing can be created or enabled here; a running component gets
    // `OnDisable`, and then `OnDestroy` below.
    RunDueHooks();
    if (isCreated_) RunHook(&Component::OnDestroy, "OnDestroy");
}
