// Reports errors and notable events to the server, silently and without retries.
#pragma once

#include <string>

#include "platform/core/Task.h"

class ErrorCallDao {
public:
    enum class ERROR_TYPE { ERROR = 1, INFO, WARN, SHOW_ERROR };
    static constexpr float ERROR_CALL_INTERVAL = 5;
    /// Seconds of real time since the start when the last report was sent; 0 before the first.
    static inline float lastErrorCallTime = 0;

    // Dropped when the last report is no more than `interval` seconds old.
    static Task DoErrorCallPostAPI(std::string message, ERROR_TYPE type, float interval = ERROR_CALL_INTERVAL);
};
