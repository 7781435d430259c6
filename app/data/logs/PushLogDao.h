// Tells the server that a push notification opened the app, silently and without retries.
#pragma once

#include <string>

#include "platform/core/Task.h"

class PushLogDao {
public:
    static constexpr float PUSH_LOG_CALL_INTERVAL = 1;

    static Task DoPushLogCallPostAPI(std::string reserveId, std::string wakeupType);
};
