// Drives one audio source through its fades.
#pragma once

#include "framework/sound/TXSoundUtility.h"
#include "platform/media/AudioSource.h"

namespace Tarnix::Core {

using TXSoundUtility::BGMOption;
using TXSoundUtility::SoundType;

struct AudioClipInfo {
    /// Null when it could not be loaded: the old music still stops.
    AudioClipPtr clip;
    SoundType type = SoundType::SE;
    BGMOption option;
};

class TXSoundPlayer : public Component {
public:
    // Each takes the place of the fade that is running.
    void PlayAsync(AudioClipInfo audioClipInfo);
    void ForceStop(float fadeTime);

    bool IsFading() const { return transition_.IsRunning(); }
    AudioSource& Source() const { return GetNode().GetOrAdd<AudioSource>(); }

private:
    Task Play(AudioClipInfo audioClipInfo);
    Task Stop(float fadeTime);
    Task Fade(float target, float fadeTime);

    TaskHandle transition_;
};

}  // namespace Tarnix::Core
