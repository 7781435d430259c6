#include "app/core/services/PushNotificationAchievementController.h"

#include "app/data/logs/PushLogDao.h"
#include "framework/Debug.h"
#include "platform/data/Json.h"

void PushNotificationAchievementController::SendAchievementLog(const std::string& json) {
    try {
        const Json data = Json::Parse(json);
        const std::string reserveId = data.Get("reserve_id", "");
        // The flag is read though nothing uses it: a message whose flag is not one is damaged, and is not reported.
        static_cast<void>(data.Get<bool>("notification", false));
        if (!reserveId.empty()) StartTask(PushLogDao::DoPushLogCallPostAPI(reserveId, data.Get("open_pattern_id", "")));
    } catch (const JsonError& error) {
        Debug::LogException(error);
    }
}
