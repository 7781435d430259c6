// The files of a vertical story: its JSON scripts, and the pictures, sounds and movies that they name. They come from
// the built-in content host. A script id must have passed `StoryFiles::CanFetch`.
#pragma once

#include <memory>

#include "engine/Config.h"
#include "platform/core/Task.h"
#include "platform/io/Files.h"

namespace VerticalStoryFiles {

std::string ScriptUrl(const std::string& scriptId);
Files::Path ScriptPath(const std::string& scriptId);
/// A new shared configuration of the engine, whose folders are those of the title's vertical stories.
std::shared_ptr<ScriptEngine::Config> CreateEngineConfig();
/// Queues with the resource downloader what the script names and the device lacks. False, and nothing queued, for a
/// script that is missing or cannot be read, which `isViewError` writes to the error log.
bool CreateDLResources(const Files::Path& script, const std::shared_ptr<ScriptEngine::Config>& config,
                       bool isViewError);
/// Fetches what the script names and the device lacks, passing over failures. False when the script cannot be read.
TaskOf<bool> DownloadResources(Files::Path script);

}  // namespace VerticalStoryFiles
