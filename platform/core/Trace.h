// What runs at a moment, in the form of a failure's trace, for a failure that is caught on the spot and logged.
#pragma once

#include <string>

/// What runs now, innermost first, a line each: the tasks with the node they run on, then the hooks around them.
std::string CurrentTrace();

/// Names what runs, for `CurrentTrace`, while it lives. `describe` is called only when a trace is asked for.
class TracePlace {
public:
    using Describe = std::string (*)(const void* context);

    TracePlace(const void* context, Describe describe) noexcept;
    ~TracePlace();
    TracePlace(const TracePlace&) = delete;
    TracePlace& operator=(const TracePlace&) = delete;

    /// The innermost place of this thread, or none.
    static const TracePlace* Innermost();

    const void* context;
    Describe describe;
    const TracePlace* outer;
};
