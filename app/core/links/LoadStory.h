// Resumes the story read last when the app is opened through the launcher's shortcut. It lives for the run.
#pragma once

#include "platform/core/Component.h"

class LoadStory : public Component {
public:
    /// Does nothing before the first story. In the start scene it only leaves a mark, and that scene calls `Resume`.
    void Load();
    static Task Resume();
};
