// Keeps at most one act of a kind running on a picture, and tells a new act from the one that it has already.
#pragma once

#include <functional>
#include <memory>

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

    void Invoke(ActPtr act) {
        if (!act || act->EqualsDeeply(_Act.get())) return;
        if (_Act && act->NeedShallow && act->EqualsShallowly(_Act.get())) return;
        Clear();
        _Act = act;
        _Enumerator = _Behaviour.StartTask(_Handler(act));
    }

    void Stop() { _Enumerator = {}; }  // forgets the task, which goes on

    void Clear() {
        _Enumerator.Stop();
        _Act = nullptr;
    }

    bool IsActive() const { return _Act != nullptr; }  // also once the act has run to its end

private:
    Component& _Behaviour;  // owns this slot
    std::function<Task(ActPtr)> _Handler;
    ActPtr _Act;
    TaskHandle _Enumerator;
};

}  // namespace ScriptEngine
