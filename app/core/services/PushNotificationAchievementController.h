// Tells the server which push notification opened the app.
#pragma once

#include "platform/core/Component.h"

class PushNotificationAchievementController : public Component {
public:
    /// For the host to call, with the message's data as JSON text. Bad data is only logged.
    void SendAchievementLog(const std::string& json);
};
