/*
 * Works out file names and folders by handling text and paths alone.
 */
#include "app/personal/album/MediaFiles.h"

#include "framework/device/TXPlugin.h"

namespace MediaFiles {

std::string FileNameOf(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    // An address without "/" is kept whole, since npos + 1 wraps to 0. A query is cut before, so
    // its slashes do not count.
    return path.substr(path.find_last_of('/') + 1);
}

Files::Path MovieDir() {
    return Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "movie";
}

std::optional<Files::Path> AudioPath(const std::string& kind, const std::string& name) {
    if (name.empty() || name.front() == '/') return std::nullopt;
    return Files::TrySafeJoin(Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "Audio" / kind, name);
}

}  // namespace MediaFiles
