#include "app/core/services/FirebaseAnalyticsManager.h"

#include "framework/Debug.h"
#include "platform/host/Tracking.h"

void FirebaseAnalyticsManager::OnCreate() {
    Analytics::Start(Bind([this](bool isAvailable) {
        isInitialized_ = isAvailable;
        if (!isAvailable) Debug::LogError("The analytics service is not available");
    }));
}

void FirebaseAnalyticsManager::OnUpdate() {
    if (!isInitialized_) return;
    for (const std::string& name : std::exchange(sendSceneEventQueueList_, {})) Analytics::LogEvent("scene_" + name);
}
