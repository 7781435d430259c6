// The files of a vertical story: its JSON scripts, and the pictures, sounds and movies that they name. They come from
// the built-in content host. A script id must have passed `StoryFiles::CanFetch`.
#pragma once

#include "platform/core/Task.h"
#include "platform/io/Files.h"

namespace VerticalStoryFiles {

std::string ScriptUrl(const std::string& scriptId);
Files::Path ScriptPath(const std::string& scriptId);
/// Fetches what the script names and the device lacks, passing over failures. False when the script cannot be read.
TaskOf<bool> DownloadResources(Files::Path script);

}  // namespace VerticalStoryFiles
