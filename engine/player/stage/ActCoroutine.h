// Keeps at most one act of a kind running on a picture, and tells a new act from the one that it has already.
#pragma once

#include <functional>
#include <memory>

#include "engine/model/Unit.h"
#include "platform/core/Component.h"

namespace ScriptEngine {

template <class T>
class ActCoroutine {
public:
    using ActPtr = std::shared_ptr<T>;

    template <class Behaviour>
    ActCoroutine(Behaviour* behaviour, Task (Behaviour::*handler)(ActPtr))
        : _Behaviour(*behaviour), _Handler(std::bind_front(handler, behaviour)) {}
    ActCoroutine(const ActCoroutine&) = delete;

    // Gives the task, if it started one. A unit of another kind is passed over.
    TaskHandle Invoke(const UnitPtr& unit) {
        const ActPtr act = As<T>(unit);
        if (!act || act->EqualsDeeply(_Act.get())) return {};
        if (_Act && act->NeedShallow && act->EqualsShallowly(_Act.get())) return {};
        Clear();
        _Act = act;
        return _Enumerator = _Behaviour.StartTask(_Handler(act));
    }

    bool IsActive() const { return _Act != nullptr; }

    // For a task that has reached its end by itself: the act stays held, so that it is not run again.
    void Stop() { _Enumerator = {}; }

    void Clear() {
        _Enumerator.Stop();
        _Act = nullptr;
    }

private:
    Component& _Behaviour;  // owns this slot
    std::function<Task(ActPtr)> _Handler;
    ActPtr _Act;  // stays when its task has ended, so that it is not run twice
    TaskHandle _Enumerator;
};

}  // namespace ScriptEngine
