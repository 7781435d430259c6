// Tells the server, silently, that a first-time hint has been shown. The reply's user data then marks it as seen.
#pragma once

#include "app/data/tutorial/TutorialType.h"
#include "platform/core/Task.h"

class TutorialUpdateDao {
public:
    static TaskOf<bool> Using(TutorialType tutorialId, bool isShow = true, int titleId = 0);
    /// The same in the background, where it outlasts the scene.
    static void Register(TutorialType tutorialId);

    static inline int displayFlag = 0;
};
