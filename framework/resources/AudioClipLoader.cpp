#include "framework/resources/AudioClipLoader.h"

#include "framework/download/Decoders.h"
#include "framework/download/TXDownloadUtility.h"
#include "framework/resources/ResourcePathResolver.h"
#include "platform/io/OnWorker.h"

namespace QU4::ResourceLoader {
namespace {

ResourceSources<std::string> Sources(const char* pattern, const char* resourcePattern, int maxCacheCount) {
    using namespace ResourcePathResolver;
    return {.getDownloadURL = [=](const std::string& name) { return GetSoundDownloadURL(pattern, name); },
            .getSavePath = [=](const std::string& name) { return GetSoundLocalFilePath(pattern, name); },
            .getResourcesPath = [=](const std::string& name) { return Format(resourcePattern, name); },
            .maxCacheCount = maxCacheCount};
}

}  // namespace

TaskOf<AudioClipPtr> TypeAudioClipLoader::ReadFromLocalFileAsync(std::string path) const {
    return OnWorker([path] { return Tarnix::Decoders::ToAudioClip(Files::TryRead(path).value_or(""), path); });
}

TaskOf<AudioClipPtr> TypeAudioClipLoader::DownloadAndGetResource(std::string url, std::string savePath) const {
    co_return (co_await Tarnix::TXDownloadUtility::StartDownloadAudioClip(url, savePath)).asset;
}

TypeAudioClipLoader AudioClipLoader::BGM(Sources("/bgm/{0}.mp3", "Audio/BGM/{0}", 2));
TypeAudioClipLoader AudioClipLoader::SE(Sources("/se/{0}.mp3", "Audio/SE/{0}", 10));
TypeAudioClipLoader AudioClipLoader::Voice(Sources("/voice/{0}.mp3", "Audio/Voice/{0}", 10));

}  // namespace QU4::ResourceLoader
