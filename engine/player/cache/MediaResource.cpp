/*
 * Takes sounds out of the story file cache as decoded clips, and gives movies out as paths in it.
 */
#include "engine/player/cache/MediaResource.h"

#include "engine/model/FileName.h"
#include "engine/player/Logged.h"

namespace ScriptEngine {

AudioClipPtr AudioResource::Load(const std::string& name) {
    AudioClipPtr clip;
    if (auto bytes = DownloadClient::Singleton().LoadBytes(name)) {
        // A failure to decode is logged and leaves the clip null. The sound "a/b.mp3" becomes a
        // clip named "b".
        Logged("AudioDownload.Load(): name=" + name + " err=",
               [&] { clip = AudioClip::FromBytes(std::move(*bytes), FileName::Stem(name)); });
    }
    return clip;
}

std::optional<std::filesystem::path> MovieResource::GetPath(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional(DownloadClient::Singleton().GetPath(name));
}

}  // namespace ScriptEngine
