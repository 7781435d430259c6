// The resident owner of the two sound channels and of the clip cache. Screens use `TXSoundUtility`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/sound/TXSoundPlayerPairContainer.h"

namespace Tarnix::Core {

class TXSoundManager : public Component {
public:
    /// Without `audioClip`, the clip is loaded by its name.
    void SetSound(const std::string& name, SoundType type, BGMOption option, AudioClipPtr audioClip = nullptr);
    void Stop(SoundType type, float fadeTime);
    void SetVolume(SoundType type, float volume) { soundPlayerContainer_[type].SetVolume(volume); }
    void SetMute(SoundType type, bool mute) { soundPlayerContainer_[type].SetMute(mute); }
    void UnloadSoundClips(bool isAll);
    /// The cache's entry for that name, of whichever channel asked for it last, or null.
    const AudioClipInfo* CachedClip(const std::string& name) const {
        const auto found = clips_.find(name);
        return found == clips_.end() ? nullptr : &found->second;
    }

protected:
    void OnCreate() override;

private:
    void Initialize();
    /// False when that music is playing already.
    bool PlayInitialize(const std::string& name, SoundType type);
    Task LoadAndPlay(std::string name, AudioClipInfo request);
    void CancelLoads(SoundType type);

    std::map<SoundType, TXSoundPlayerPairContainer> soundPlayerContainer_;
    /// The name last asked for on each channel; empty after a stop.
    std::map<SoundType, std::string> playName_;
    /// One entry for each name, shared by both channels: a channel finds a clip there only if it loaded it.
    std::map<std::string, AudioClipInfo> clips_;
    /// Requests that wait for their clip. A stop, or newer music, must not be overtaken by them.
    std::map<SoundType, std::vector<TaskHandle>> loads_;
};

}  // namespace Tarnix::Core
