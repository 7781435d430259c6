// The standing loaders of sounds, by file name without extension. Only the waiting load reads a local file.
#pragma once

#include "framework/resources/TypeResourceLoaderBase.h"
#include "platform/media/AudioClip.h"

namespace QU4::ResourceLoader {

class TypeAudioClipLoader : public TypeResourceLoaderBase<std::string, AudioClip> {
public:
    using TypeResourceLoaderBase::TypeResourceLoaderBase;

private:
    AudioClipPtr ReadFromLocalFile(const std::string&) const override { return nullptr; }
    TaskOf<AudioClipPtr> ReadFromLocalFileAsync(std::string path) const override;
    AudioClipPtr ReadFromResources(const std::string& path) const override { return AudioClip::FromResource(path); }
    /// The built-in store keeps no sound it gave, so there is nothing to forget.
    void UnloadFromResources(AudioClip&) const override {}
    void InitializeResource(AudioClip&) const override {}
    TaskOf<AudioClipPtr> DownloadAndGetResource(std::string url, std::string savePath) const override;
};

namespace AudioClipLoader {

extern TypeAudioClipLoader BGM, SE, Voice;

}  // namespace AudioClipLoader

}  // namespace QU4::ResourceLoader
