// The one call that fills the home screen. Its reply has a block for each tab.
#pragma once

#include "platform/core/Task.h"
#include "platform/data/Json.h"

class HomeCommonDao {
public:
    /// False when the home block did not come or could not be read. Once answered, it asks nothing until the next
    /// `ReConnect`.
    static TaskOf<bool> Using();
    static void ReConnect() { isDone = false; }
    /// Starts the call that the next `Using` makes (`CommonWebRequest::CallAhead`); `onReply` sees its data as it
    /// comes.
    static void CallAhead(std::function<void(const Json&)> onReply = {});

    static inline bool isDone = false;
};
