// One of the engine's calls to the app. Its targets are called in the order added, and the last one's answer holds.
// Unlike with an `Event`, what a target throws ends the engine's step and goes to the engine's log.
//
//     calls.OnShowSkip.Set(Bind(&Bridge::OnShowSkip));
//     calls.OnPressAnywhere.Set(this, &Bridge::OnPressAnywhere);
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"

namespace ScriptEngine {

template <class... Args>
class Callback {
public:
    using Target = std::function<void(Args...)>;

    void Add(Target target) { targets_.push_back(std::move(target)); }
    void Set(Target target) { targets_ = {std::move(target)}; }

    void operator()(Args... args) const {
        for (const Target& target : std::vector(targets_)) target(args...);
    }

private:
    std::vector<Target> targets_;
};

// A callback that answers yes or no: `fallback` while it has no target, or once its target's owner is gone.
template <bool fallback>
class Question {
public:
    using Target = std::function<bool()>;

    void Add(Target target) { targets_.push_back(std::move(target)); }
    void Set(Target target) { targets_ = {std::move(target)}; }
    template <class Owner, class Method>
    void Set(Owner* owner, Method method) {
        Set([owner = Ref<Owner>(owner), method] { return owner ? std::invoke(method, *owner) : fallback; });
    }

    bool operator()() const {
        bool answer = fallback;
        for (const Target& target : std::vector(targets_)) answer = target();
        return answer;
    }

private:
    std::vector<Target> targets_;
};

}  // namespace ScriptEngine
