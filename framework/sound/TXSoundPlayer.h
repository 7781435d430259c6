// Drives one audio source through its fades.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/sound/TXSoundUtility.h"
#include "platform/media/AudioSource.h"

namespace Tarnix::Core {

using TXSoundUtility::BGMOption;
using TXSoundUtility::SoundType;

struct AudioClipInfo {
    /// The file name as it was asked for.
    std::string resourceName;
    /// Null when it could not be loaded, or once unloaded: the old music still stops.
    AudioClipPtr clip;
    SoundType type = SoundType::SE;
    /// Loaded from the built-in sounds rather than from a downloaded file.
    bool isResourcesClip = false;
    /// That of the latest request for this name.
    BGMOption option;
};

class TXSoundPlayer : public Component {
public:
    /// Runs beside a stop that is still under way on this player: that stop still ends the source when its own fade
    /// is over.
    void PlayAsync(AudioClipInfo audioClipInfo);
    /// Cancels every play and stop of this player first.
    void ForceStop(float fadeTime);

    /// A play or a stop is under way: set as one begins and cleared as it ends.
    bool IsFading() const { return isFading_; }
    AudioSource& Source() const { return GetNode().GetOrAdd<AudioSource>(); }
    /// The music this player was last given, from its play until a stop ends it; effects leave it as it is.
    const std::optional<AudioClipInfo>& PlayingAudioClipInfo() const { return playingAudioClipInfo_; }

private:
    Task Play(AudioClipInfo audioClipInfo);
    Task Stop(float fadeTime);
    /// Fades the source out when it plays, then stops it.
    Task FadeOutAndStop(float fadeTime);
    Task Fade(float target, float fadeTime);

    std::vector<TaskHandle> transitions_;
    bool isFading_ = false;
    std::optional<AudioClipInfo> playingAudioClipInfo_;
};

}  // namespace Tarnix::Core
