// Remembers the story read last, for the launcher's shortcut that resumes it (see `LoadStory`).
#pragma once

#include "platform/data/Json.h"

namespace ShortCutStoryHelper {

/// Takes the reply of a story's start.
void SetStory(const Json& dic);
/// For a port that can take the shortcut off the launcher. This platform cannot.
inline void RemoveStory() {}

}  // namespace ShortCutStoryHelper
