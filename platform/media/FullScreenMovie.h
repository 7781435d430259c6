// A movie that takes over the screen, on black. Meanwhile the scene stands still, as on a phone: no update or task
// runs, its sounds wait and its web views are hidden. So the frame after `Show` is the frame after the movie.
#pragma once

#include <filesystem>

#include "platform/core/Task.h"

namespace FullScreenMovie {

/// How the reader can end it early. The back key does the same.
enum class Skip { Never, ByTap, ByCloseButton };

/// Returns at once. False when another movie is showing or the file cannot be played; the latter is told on stderr.
/// `onEnd` is told whether the movie was watched to its end.
bool Show(const std::filesystem::path& file, Skip skip, std::function<void(bool)> onEnd = {});
/// `Show`, and waits for the end.
TaskOf<bool> Play(std::filesystem::path file, Skip skip);
bool IsShowing();

}  // namespace FullScreenMovie
