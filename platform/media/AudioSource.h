// Plays one clip, and any number of one-shots over it. It falls silent when it is hidden, disabled or destroyed, and
// waits while the app is paused. The time scale does not affect it.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/media/AudioClip.h"

class Voice;

class AudioSource : public Component {
public:
    /// What the next `Play` starts.
    AudioClipPtr clip;

    AudioSource();
    /// The copy is silent.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    static void Describe(Binder<AudioSource>& bind);

    /// Starts `clip` from its beginning, in place of what the last `Play` started.
    void Play();
    /// Its loudness is `volumeScale` times the source's volume. It never loops. A null clip plays nothing.
    void PlayOneShot(const AudioClipPtr& sound, float volumeScale = 1);
    // One-shots count for both of these.
    void Stop();
    bool IsPlaying() const;

    /// From 0 to 1, and 1 at first.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return isMuted_; }
    void SetMute(bool mute);
    bool IsLooping() const { return isLooping_; }
    void SetLoop(bool loop);

protected:
    void OnDisable() override { Stop(); }

private:
    struct Sound {
        std::unique_ptr<Voice> voice;
        float volumeScale;
        bool isOneShot;
    };

    void Start(const AudioClipPtr& sound, float volumeScale, bool isOneShot);
    void ApplySettings();

    std::vector<Sound> sounds_;
    float volume_ = 1;
    bool isMuted_ = false;
    bool isLooping_ = false;
};
