// Guards for a task's locals. They act when the task ends, however it ends: by returning, by throwing or by being
// abandoned in the middle of a wait.
#pragma once

#include "platform/core/Event.h"

/// Keeps a flag up. The flag is static or belongs to the object whose method the task is.
class [[nodiscard]] BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag) {
        flag_ = true;
        ++live_;
    }
    BusyScope(const BusyScope&) = delete;
    ~BusyScope() {
        flag_ = false;
        --live_;
    }

    /// How many flags are up now, so that a screen at rest can be seen to have none left up.
    static int Live() { return live_; }

private:
    static inline int live_ = 0;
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
