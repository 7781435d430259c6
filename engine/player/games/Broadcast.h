// An event of a whole class, by which the pieces of a mini-game talk to each other. A listener hears it only while it
// is enabled, and for as long as it lives.
#pragma once

#include "platform/core/Component.h"

namespace ScriptEngine::Selector {

template <class... Args>
class Broadcast {
public:
    template <class Listener, class Owner>
    void Subscribe(Listener& listener, void (Owner::*handler)(Args...)) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.listener; });
        entries_.push_back({listener, listener.Bind(handler)});
    }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (entry.listener && entry.listener->IsActiveAndEnabled()) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Ref<Component> listener;
        std::function<void(Args...)> handler;
    };

    std::vector<Entry> entries_;
};

}  // namespace ScriptEngine::Selector
