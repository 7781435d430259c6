// Where a picture or a sound lies on the content host and on the disk. `format` is a name with "{0}" for the id.
// A name that would leave its folder has an empty local path.
#pragma once

#include <string>

#include "platform/io/Files.h"

namespace QU4::ResourceLoader::ResourcePathResolver {

inline constexpr char IMG_DIR[] = "/img";
inline constexpr char ENC_IMG_DIR[] = "/img/enc";
inline constexpr char SOUND_DIR[] = "/audio";

/// With `encode` the name on the host is enciphered; the local copy keeps the plain one.
std::string GetImageDownloadURL(const std::string& format, const std::string& id, bool encode);
Files::Path GetImageLocalFilePath(const std::string& format, const std::string& id, bool encode);

std::string GetSoundDownloadURL(const std::string& format, const std::string& id);
Files::Path GetSoundLocalFilePath(const std::string& format, const std::string& id);

}  // namespace QU4::ResourceLoader::ResourcePathResolver
