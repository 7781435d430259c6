// Tells the server that a push notification opened the app, silently and without retries.
#pragma once

#include <string>

#include "platform/core/Task.h"

class PushLogDao {
public:
    static constexpr float PUSH_LOG_CALL_INTERVAL = 1;
    /// Seconds of real time since the start when the last opening was sent; 0 before the first.
    static inline float lastPushLogCallTime = 0;

    static Task DoPushLogCallPostAPI(std::string reserveId, std::string wakeupType);
};
