// A title's intro movie, kept in the title's folder under "movie" once it has been downloaded.
#pragma once

#include <string>

#include "platform/core/Task.h"
#include "platform/io/Files.h"

namespace TitleMovie {

/// Where the movie at this address is kept for the title; nothing for a name that would leave that folder.
std::optional<Files::Path> LocalPath(const std::string& url, int titleId);
/// Downloads it unless it is there, letting the reader retry; false after giving up.
TaskOf<bool> Fetch(std::string url, int titleId);

}  // namespace TitleMovie
