/*
 * Plays a named built-in sound through the node's audio source, at the effects volume last set,
 * and does nothing unless the configuration's EnableBgm is TRUE.
 */
#include "engine/player/audio/AudioEffectPlayer.h"

#include "engine/player/BuiltIn.h"
#include "engine/player/PlaySetting.h"
#include "platform/media/AudioSource.h"

namespace ScriptEngine {

// Any value but TRUE counts as off, and so does a missing configuration.
bool AudioEffectPlayer::EnableBgm() const {
    return _Config && _Config->EnableBgm == Config::Tribool::TRUE;
}

void AudioEffectPlayer::SetPlaySetting(const PlaySetting& setting) {
    seVolume_ = setting.SeVolume;
}

void AudioEffectPlayer::Play(const char* name) {
    if (!EnableBgm()) return;
    AudioSource& audio = GetNode().GetOrAdd<AudioSource>();
    audio.clip = AudioClip::FromResource(BuiltInPath(name));
    audio.SetVolume(seVolume_);
    audio.Play();
}

}  // namespace ScriptEngine
