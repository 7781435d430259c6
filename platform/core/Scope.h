// Guards for a task's locals. They act when the task ends, however it ends: by returning, by throwing or by being
// abandoned in the middle of a wait.
#pragma once

#include "platform/core/Event.h"

/// Keeps a flag up. The flag is static or belongs to the object whose method the task is.
class [[nodiscard]] BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    BusyScope(const BusyScope&) = delete;
    ~BusyScope() { flag_ = false; }

private:
    bool& flag_;
};

class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    Finally(const Finally&) = delete;
    ~Finally() {
        if (action_) Guarded("a scope guard", action_);
    }

    void Cancel() { action_ = nullptr; }

private:
    Action action_;
};
