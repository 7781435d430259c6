/*
 * Holds one `Voice` for each sound it has started. `Play` and `PlayOneShot` both go through
 * `Start`, and every change of volume, mute or loop is passed on to the running voices by
 * `ApplySettings`.
 */
#include "platform/media/AudioSource.h"

#include <algorithm>

#include "platform/core/Binder.h"
#include "platform/media/Voice.h"

REGISTER_COMPONENT(AudioSource);

AudioSource::AudioSource() = default;

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume_(other.volume_),
      isMuted_(other.isMuted_),
      isLooping_(other.isLooping_) {}

AudioSource::~AudioSource() = default;

void AudioSource::Describe(Binder<AudioSource>& bind) {
    bind.Field("volume", &AudioSource::SetVolume);
    bind.Field("loop", &AudioSource::SetLoop);
}

void AudioSource::Play() {
    // One-shots play on. The previous clip is dropped even if `Start` then refuses the new one,
    // for example because `clip` is null.
    std::erase_if(sounds_, [](const Sound& sound) { return !sound.isOneShot; });
    Start(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound, float volumeScale) {
    // Has no upper limit, so a scale above 1 can make a one-shot louder than the source's volume.
    Start(sound, std::max(volumeScale, 0.0f), true);
}

void AudioSource::Stop() {
    sounds_.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(sounds_, [](const Sound& sound) { return sound.voice->IsPlaying(); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    isMuted_ = mute;
    ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
    isLooping_ = loop;
    ApplySettings();
}

void AudioSource::Start(const AudioClipPtr& sound, float volumeScale, bool isOneShot) {
    if (!sound || !IsActiveAndEnabled()) return;
    // Finished voices are cleared out here, so they don't pile up with each new sound.
    std::erase_if(sounds_, [](const Sound& old) { return !old.voice->IsPlaying(); });
    sounds_.push_back(
        {std::make_unique<Voice>([&] { return sound->Open(); }, sound->Length()), volumeScale, isOneShot});
    ApplySettings();
}

void AudioSource::ApplySettings() {
    for (const Sound& sound : sounds_) {
        // Volume 0.5 and scale 0.8 give 0.4. Muting leaves `volume_` alone, so unmuting brings the
        // old loudness back.
        sound.voice->gain = isMuted_ ? 0 : volume_ * sound.volumeScale;
        sound.voice->loop = isLooping_ && !sound.isOneShot;
    }
}
