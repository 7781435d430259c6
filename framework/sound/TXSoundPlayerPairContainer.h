// One sound channel: two players, so that one piece of music can fade out while the next fades in.
// Once it has lost a player it does nothing.
#pragma once

#include <array>

#include "framework/sound/TXSoundPlayer.h"

namespace Tarnix::Core {

class TXSoundPlayerPairContainer {
public:
    void Initialize(Node& parent, SoundType type);
    /// Whether both players are there.
    bool NullCheck() const { return container_[FIRST] && container_[SECOND]; }
    bool IsPlaying() const;

    void Play(const AudioClipInfo& audioClipInfo);
    void Stop(float fadeTime);
    void SetVolume(float volume);
    void SetMute(bool mute);
    void ChangeMain() { main_ = main_ == FIRST ? SECOND : FIRST; }

private:
    enum PAIR { FIRST, SECOND };

    std::array<Ref<TXSoundPlayer>, 2> container_;
    /// The player that takes the next request.
    PAIR main_ = FIRST;
};

}  // namespace Tarnix::Core
