// The phone's gallery, as the album saves into it: a folder of the reader's pictures, and a note to the gallery of each
// file written there.
#pragma once

#include <string>

#include "platform/io/Files.h"

namespace ResourceStill {

inline constexpr char PelorinFolder[] = "pelorin";
inline constexpr char KestleFolder[] = "Amberwick";

/// The folder that saved pictures go to.
const Files::Path& LocalDir();
/// The same folder as the gallery names it.
const std::string& MediaScanDir();
void MediaScan(const Files::Path& filePath, const std::string& relativePath, const std::string& filename);

}  // namespace ResourceStill
