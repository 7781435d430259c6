#include "framework/sound/TXSoundUtility.h"

#include "framework/Debug.h"
#include "framework/TXConfig.h"
#include "framework/sound/TXSoundManager.h"
#include "platform/data/Format.h"
#include "platform/io/Prefs.h"

namespace Tarnix::TXSoundUtility {
namespace {

Ref<Core::TXSoundManager> manager;

Core::TXSoundManager& StartUp() {
    if (!manager) manager = Node::Create("Tarnix.Core.TXSoundManager").Add<Core::TXSoundManager>();
    return *manager;
}

std::string VolumeKey(SoundType type) {
    return TXConfig::F_PREF_KEY_SOUND_VOLUME + TypeName(type);
}

std::string MuteKey(SoundType type) {
    return TXConfig::B_PREF_KEY_SOUND_MUTE + TypeName(type);
}

}  // namespace

std::string TypeName(SoundType type) {
    return type == SoundType::BGM ? "BGM" : "SE";
}

void Play(const std::string& fileName, SoundType type, BGMOption option) {
    if (!OnPlay.IsEmpty()) return OnPlay(fileName, type);
    StartUp().SetSound(fileName, type, option);
}

void Play(const AudioClipPtr& audioClip, SoundType type, BGMOption option) {
    if (!OnPlayAudioClip.IsEmpty()) return OnPlayAudioClip(audioClip, type);
    if (audioClip) StartUp().SetSound(audioClip->name, type, option, audioClip);
}

void Stop(SoundType type, float fadeTime) {
    if (!OnStop.IsEmpty()) return OnStop(type);
    if (manager) manager->Stop(type, fadeTime);
}

void SetVolume(SoundType type, float volume) {
    if (!OnSetVolume.IsEmpty()) return OnSetVolume(type, volume);
    StartUp().SetVolume(type, volume);
    Prefs::SetFloat(VolumeKey(type), volume);
}

float GetVolume(SoundType type) {
    return OnGetVolume ? OnGetVolume(type) : Prefs::GetFloat(VolumeKey(type), TXAppConfig::DEFAULT_VOLUME);
}

void SetMute(SoundType type, bool mute) {
    if (!OnSetMute.IsEmpty()) return OnSetMute(type, mute);
    StartUp().SetMute(type, mute);
    Prefs::SetString(MuteKey(type), FormatValue(mute));
}

bool GetMute(SoundType type) {
    if (OnGetMute) return OnGetMute(type);
    const std::string stored = Prefs::GetString(MuteKey(type), FormatValue(TXAppConfig::DEFAULT_MUTE));
    if (Text::EqualsIgnoreCase(stored, "True")) return true;
    if (!Text::EqualsIgnoreCase(stored, "False"))
        Debug::LogError(std::string(TXConfig::TARNIX_DEBUG_LOG_HEADER) +
                        "[TXSound] the stored mute is no flag: " + stored);
    return false;
}

void UnloadSoundClips(bool isAll) {
    if (!OnUnloadSoundClips.IsEmpty()) return OnUnloadSoundClips(isAll);
    if (manager) manager->UnloadSoundClips(isAll);
}

}  // namespace Tarnix::TXSoundUtility
