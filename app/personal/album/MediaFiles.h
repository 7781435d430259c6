// Where the album's movies, music and voices are kept in the app's folder. A name from a server or a page only ever
// lands inside its own folder: one that would leave it gives nothing.
#pragma once

#include <optional>
#include <string>

#include "platform/io/Files.h"

namespace MediaFiles {

/// The part of an address after its last "/", without a query.
std::string FileNameOf(const std::string& url);
/// "<app folder>/movie".
Files::Path MovieDir();
/// "<app folder>/Audio/<kind>/<name>", where a name may hold folders of its own.
std::optional<Files::Path> AudioPath(const std::string& kind, const std::string& name);

}  // namespace MediaFiles
