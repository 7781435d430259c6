// Sends tap, experiment and recommendation logs to the server, silently and without retries.
#pragma once

#include <string>

#include "platform/core/Task.h"

class LogCallDao {
public:
    enum class LOG_TYPE { TAPLOG = 1, ABTEST, NEXT_STORY_RECOMMEND };
    static constexpr float LOG_CALL_INTERVAL = 1;
    /// Seconds of real time since the start when the last log was sent, of whatever type; 0 before the first.
    static inline float lastLogCallTime = 0;

    // Dropped when the last log sent, of whatever type, is no more than `interval` seconds old.
    static Task DoLogCallPostAPI(std::string message, LOG_TYPE type, float interval = LOG_CALL_INTERVAL);
};
