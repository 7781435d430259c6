// What screens call for music and sound effects. Each of the two channels has a volume and a mute that are stored.
#pragma once

#include <functional>
#include <string>

#include "framework/TXAppConfig.h"
#include "platform/core/Event.h"
#include "platform/media/AudioClip.h"

namespace Tarnix::TXSoundUtility {

enum class SoundType { SE, BGM };

/// "SE" or "BGM", as in folder names and stored keys.
std::string TypeName(SoundType type);

struct BGMOption {
    /// The old music fades out while the new fades in, rather than before.
    bool isCrossFade = false;
    bool isLoop = false;
    /// In seconds; 0 for none.
    float fadeTime = 0;

    static constexpr BGMOption defaultInit() { return {.fadeTime = TXAppConfig::DEFAULT_FADE_TIME}; }
};

/// Takes the file from "Audio/<channel>/" in the app's folder, or else the built-in sound there of that name without
/// ".mp3". Music that is playing already is left alone; effects play over each other.
void Play(const std::string& fileName, SoundType type, BGMOption option = BGMOption::defaultInit());
void Play(const AudioClipPtr& audioClip, SoundType type, BGMOption option = BGMOption::defaultInit());
void Stop(SoundType type, float fadeTime);

void SetVolume(SoundType type, float volume);
float GetVolume(SoundType type);
void SetMute(SoundType type, bool mute);
bool GetMute(SoundType type);

/// Without `isAll`, each channel keeps the clip that it last started.
void UnloadSoundClips(bool isAll);

// While a hook is attached, its operation does nothing but call it.
inline Event<const std::string&, SoundType> OnPlay;
inline Event<const AudioClipPtr&, SoundType> OnPlayAudioClip;
inline Event<SoundType> OnStop;
inline Event<SoundType, float> OnSetVolume;
inline std::function<float(SoundType)> OnGetVolume;
inline Event<SoundType, bool> OnSetMute;
inline std::function<bool(SoundType)> OnGetMute;
inline Event<bool> OnUnloadSoundClips;

}  // namespace Tarnix::TXSoundUtility
