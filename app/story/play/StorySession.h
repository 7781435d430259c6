// What the loading scene and the play scenes share in the session.
#pragma once

#include "platform/core/Task.h"

namespace StorySession {

/// Lowers the comic, chat and vertical flags, so that the next story opens in its own presentation.
void ClearStoryFlags();
/// Gives the story up, for the scene that the reader came from.
Task Leave();

}  // namespace StorySession
