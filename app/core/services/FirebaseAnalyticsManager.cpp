/*
 * Scene names gather in a static list, and updates log them in order once the service has said
 * that it is available.
 */
#include "app/core/services/FirebaseAnalyticsManager.h"

#include "framework/Debug.h"
#include "platform/host/Tracking.h"

void FirebaseAnalyticsManager::OnCreate() {
    Analytics::Start(Bind([this](bool isAvailable) {
        firebaseInitialized = isAvailable;
        if (!isAvailable) Debug::LogError("The analytics service is not available");
    }));
}

void FirebaseAnalyticsManager::OnUpdate() {
    if (!firebaseInitialized) return;
    // Emptied before the loop, so a name added meanwhile waits for the next update.
    for (const std::string& name : std::exchange(sendSceneEventQueueList, {}))
        Analytics::LogEvent(sceneEventPrefix + name);
}
