#include "framework/sound/TXSoundPlayer.h"

#include <cmath>

namespace Tarnix::Core {

void TXSoundPlayer::PlayAsync(AudioClipInfo audioClipInfo) {
    transition_.Stop();
    transition_ = StartTask(Play(std::move(audioClipInfo)));
}

void TXSoundPlayer::ForceStop(float fadeTime) {
    transition_.Stop();
    transition_ = StartTask(Stop(fadeTime));
}

Task TXSoundPlayer::Play(AudioClipInfo audioClipInfo) {
    if (audioClipInfo.type != SoundType::BGM) {
        Source().SetVolume(TXSoundUtility::GetVolume(audioClipInfo.type));  // a stop has left it at 0
        Source().PlayOneShot(audioClipInfo.clip, Source().Volume());
        co_return;
    }

    co_await Stop(audioClipInfo.option.fadeTime);
    Source().clip = audioClipInfo.clip;
    Source().SetLoop(audioClipInfo.option.isLoop);
    if (!audioClipInfo.clip) co_return;
    Source().SetVolume(0);
    Source().Play();
    co_await Fade(TXSoundUtility::GetVolume(audioClipInfo.type), audioClipInfo.option.fadeTime);
}

Task TXSoundPlayer::Stop(float fadeTime) {
    if (!Source().IsPlaying()) co_return;
    co_await Fade(0, fadeTime);
    Source().Stop();
    Source().clip = nullptr;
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
