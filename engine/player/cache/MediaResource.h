// Sounds and movies that are kept in the story file cache.
#pragma once

#include "engine/player/cache/DownloadClient.h"
#include "platform/media/AudioClip.h"

namespace ScriptEngine {

struct AudioResource {
    static void Save(const std::string& name, std::string_view bytes) { DownloadClient::Singleton().Save(name, bytes); }
    static AudioClipPtr Load(const std::string& name);  // null when it is missing or broken
};

struct MovieResource {
    // Nothing for an empty name. Throws as DownloadClient::GetPath does.
    static std::optional<std::filesystem::path> GetPath(const std::string& name);
};

}  // namespace ScriptEngine
