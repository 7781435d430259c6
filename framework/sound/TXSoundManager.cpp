#include "framework/sound/TXSoundManager.h"

#include "framework/TXConfig.h"
#include "framework/device/TXPlugin.h"
#include "platform/data/Format.h"
#include "platform/io/Files.h"
#include "platform/io/OnWorker.h"

namespace Tarnix::Core {
namespace {

/// Null when the sound is missing or damaged.
struct LoadedClip {
    AudioClipPtr clip;
    bool isResourcesClip = false;
};

TaskOf<LoadedClip> LoadAudioClip(std::string name, SoundType type) {
    const std::string channel = TXSoundUtility::TypeName(type);
    const auto file = Files::TrySafeJoin(
        Files::Path(TXPlugin::GetPersistentDataPath()) / TXAppConfig::DOWNLOAD_AUDIO_CLIP_DIRECTORY / channel, name);
    AudioClipPtr clip;
    bool isResourcesClip = false;
    try {
        if (file && Files::Exists(*file)) {
            TXLog("[TXSound] loading :file://" + file->string());
            clip = co_await OnWorker([file] { return AudioClip::FromFile(*file); });
        } else if (file) {
            const std::string folder = Format("{0}/{1}/", TXAppConfig::RESOURCES_AUDIO_CLIP_DIRECTORY, channel);
            TXLog("[TXSound] loading : " + folder + name);
            // The built-in sound is found by the name before its ".mp3".
            clip = AudioClip::FromResource(folder + name.substr(0, name.find(TXAppConfig::AUDIO_CLIP_EXTENSION)));
            isResourcesClip = true;
        }
    } catch (const MediaError& error) {
        TXLog(std::string("[TXSound] ") + error.what());
    }
    if (!clip) TXLog("[TXSound] file is NotFound : " + name);
    // Known by the name it was asked for, wherever it came from.
    if (clip) clip->name = name;
    co_return LoadedClip{clip, isResourcesClip};
}

}  // namespace

void TXSoundManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    Initialize();
}

void TXSoundManager::Initialize() {
    GetNode().DestroyChildren();
    playName_.clear();
    for (SoundType type : {SoundType::SE, SoundType::BGM}) soundPlayerContainer_[type].Initialize(GetNode(), type);
}

bool TXSoundManager::PlayInitialize(const std::string& name, SoundType type) {
    if (!soundPlayerContainer_[type].NullCheck()) Initialize();
    if (type == SoundType::BGM && playName_[type] == name && soundPlayerContainer_[type].IsPlaying()) return false;
    playName_[type] = name;
    return true;
}

void TXSoundManager::SetSound(const std::string& name, SoundType type, BGMOption option, AudioClipPtr audioClip) {
    if (!PlayInitialize(name, type)) return;
    if (type == SoundType::BGM) CancelLoads(type);
    std::erase_if(loads_[type], [](const TaskHandle& load) { return !load.IsRunning(); });
    loads_[type].push_back(StartTask(
        LoadAndPlay(name, {.resourceName = name, .clip = std::move(audioClip), .type = type, .option = option})));
}

Task TXSoundManager::LoadAndPlay(std::string name, AudioClipInfo request) {
    request.resourceName = name;
    const auto cached = clips_.find(name);
    if (cached != clips_.end() && cached->second.type == request.type && cached->second.clip) {
        TXLog("[TXSound] clip in Cache!!! :" + name);
        request.clip = cached->second.clip;
        request.isResourcesClip = cached->second.isResourcesClip;
    } else if (!request.clip) {
        const LoadedClip loaded = co_await LoadAudioClip(name, request.type);
        request.clip = loaded.clip;
        request.isResourcesClip = loaded.isResourcesClip;
    }
    clips_[name] = request;
    soundPlayerContainer_[request.type].Play(request);
}

void TXSoundManager::CancelLoads(SoundType type) {
    for (const TaskHandle& load : loads_[type]) load.Stop();
}

void TXSoundManager::Stop(SoundType type, float fadeTime) {
    CancelLoads(type);
    soundPlayerContainer_[type].Stop(fadeTime);
    playName_[type].clear();
}

void TXSoundManager::UnloadSoundClips(bool isAll) {
    if (isAll) playName_.clear();
    // The entries stay, without their clips, so that the next request loads again.
    for (auto& [name, entry] : clips_) {
        if (name == playName_[entry.type]) continue;
        if (entry.clip) TXLog("[TXSound] UnloadSoundClips " + name);
        entry.clip = nullptr;
    }
}

}  // namespace Tarnix::Core
