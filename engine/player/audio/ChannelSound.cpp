/*
 * Attaches a clip when its load answers, and moves the sound's level in a task that takes one step
 * a frame. The two may come in either order. Changes of volume and level meet in SetLevel, which
 * hands their product to the audio source.
 */
#include "engine/player/audio/ChannelSound.h"

#include "engine/player/cache/ResourceManager.h"

namespace ScriptEngine {

void ChannelSound::OnCreate() {
    _Audio = GetNode().Add<AudioSource>();
    SetLevel(0);
}

void ChannelSound::Load(ResourceManager& resources, const std::string& filename) {
    resources.LoadAudio(filename, Bind(&ChannelSound::OnLoad));
}

void ChannelSound::OnLoad(AudioClipPtr clip) {
    // The manager asks all its roots, so several answers can come; the first clip is kept and
    // later ones are ignored.
    if (!clip || _Audio->clip) return;
    _Audio->clip = std::move(clip);
    _Audio->Play();
}

void ChannelSound::SetVolume(float masterVolume) {
    masterVolume_ = masterVolume;
    SetLevel(level_);
}

void ChannelSound::SetLevel(float level) {
    level_ = level;
    _Audio->SetVolume(masterVolume_ * level_);
}

void ChannelSound::Fade(float target, float sec) {
    _Effecting.Stop();
    if (sec > 0) {
        _Effecting = StartTask(Fading(target, sec));
    } else {
        SetLevel(target);
    }
}

Task ChannelSound::Fading(float target, float sec) {
    // A rise waits for the clip, or the fade would be over before there is anything to hear.
    if (target > level_) co_await WaitUntil([this] { return _Audio->clip != nullptr; });
    while (level_ != target) {
        co_await NextFrame();
        const float step = Clock::DeltaTime() / sec;
        // With a sec of 2 and a frame of 0.1 seconds the step is 0.05. The last step is cut to
        // land exactly on the target, so the comparison above ends the loop.
        SetLevel(std::clamp(target, level_ - step, level_ + step));
    }
}

void ChannelSound::Clear() {
    SetActive(false);
    GetNode().Destroy();
}

}  // namespace ScriptEngine
