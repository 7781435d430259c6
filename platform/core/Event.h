// Callbacks, and lists of them.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Failure.h"

using Action = std::function<void()>;

/// A list of handlers, which may be changed even while it is being raised. Make handlers with `Bind`, so that they
/// lapse with their owner. A handler that throws is reported, and the others still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    /// Replaces all handlers.
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }
    void Clear() { handlers_.clear(); }
    bool IsEmpty() const { return handlers_.empty(); }

    void operator()(Args... args) const {
        for (const Handler& handler : std::vector(handlers_)) Guarded("an event handler", [&] { handler(args...); });
    }

private:
    std::vector<Handler> handlers_;
};
