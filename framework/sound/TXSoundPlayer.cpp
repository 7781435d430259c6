#include "framework/sound/TXSoundPlayer.h"

#include <cmath>

namespace Tarnix::Core {

void TXSoundPlayer::PlayAsync(AudioClipInfo audioClipInfo) {
    std::erase_if(transitions_, [](const TaskHandle& task) { return !task.IsRunning(); });
    transitions_.push_back(StartTask(Play(std::move(audioClipInfo))));
}

void TXSoundPlayer::ForceStop(float fadeTime) {
    for (const TaskHandle& task : transitions_) task.Stop();
    transitions_.clear();
    transitions_.push_back(StartTask(Stop(fadeTime)));
}

Task TXSoundPlayer::Play(AudioClipInfo audioClipInfo) {
    isFading_ = true;
    if (audioClipInfo.type != SoundType::BGM) {
        // The effect plays at the stored volume: a stop that ended while an effect played left the source at 0, and
        // every effect after it would be silent until the volume was set again.
        Source().SetVolume(TXSoundUtility::GetVolume(audioClipInfo.type));
        Source().PlayOneShot(audioClipInfo.clip, Source().Volume());
        isFading_ = false;
        co_return;
    }

    co_await FadeOutAndStop(audioClipInfo.option.fadeTime);
    playingAudioClipInfo_ = audioClipInfo;
    Source().clip = audioClipInfo.clip;
    Source().SetLoop(audioClipInfo.option.isLoop);
    if (audioClipInfo.clip) {
        Source().SetVolume(0);
        Source().Play();
        co_await Fade(TXSoundUtility::GetVolume(audioClipInfo.type), audioClipInfo.option.fadeTime);
    }
    isFading_ = false;
}

Task TXSoundPlayer::Stop(float fadeTime) {
    if (!Source().IsPlaying()) co_return;
    isFading_ = true;
    co_await FadeOutAndStop(fadeTime);
    Source().clip = nullptr;
    playingAudioClipInfo_.reset();
    isFading_ = false;
}

Task TXSoundPlayer::FadeOutAndStop(float fadeTime) {
    if (!Source().IsPlaying()) co_return;
    co_await Fade(0, fadeTime);
    Source().Stop();
    Source().SetVolume(0);
}

Task TXSoundPlayer::Fade(float target, float fadeTime) {
    const float start = Source().Volume();
    for (float elapsed = 0; elapsed < fadeTime; elapsed += Clock::DeltaTime()) {
        Source().SetVolume(std::lerp(start, target, elapsed / fadeTime));
        co_await NextFrame();
    }
    Source().SetVolume(target);
}

}  // namespace Tarnix::Core
