// Logs one analytics event for each scene start. Scenes that start before the service is ready wait in a queue.
#pragma once

#include "platform/core/Component.h"

class FirebaseAnalyticsManager : public Component {
public:
    static void AnalyticsLoadScene(std::string sceneName) { sendSceneEventQueueList.push_back(std::move(sceneName)); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static inline std::vector<std::string> sendSceneEventQueueList;
    std::string sceneEventPrefix = "scene_";
    bool firebaseInitialized = false;
};
