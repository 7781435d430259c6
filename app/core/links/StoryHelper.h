// Prepares the session for the story scene.
#pragma once

namespace StoryHelper {

/// Names what is to be read: that scenario, or without one (0) the story from its start.
void SetContinueSession(int gstoryId, int scenarioId);
/// Raises the flag of the comic, chat or vertical presentation if the types ask for one. It lowers the others, which a
/// story that was left by a link still holds.
void SetSpecialStorySession(int storyType, int chapterStoryType);
/// A story of this type is played upright, in the vertical presentation.
bool IsUpright(int storyType);
/// Does both for a story of the master table, and switches to the story scene.
void Open(int gstoryId, int scenarioId, int chapterStoryType = 0);

}  // namespace StoryHelper
