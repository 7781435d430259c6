// One loaded sound of a channel, on a node of its own. It is as loud as the channel's volume times its own level, which
// starts at silence and which only fades change; so a change of the reader's settings never undoes a fade. Were the
// channel's volume written over every sound, a music faded out under the next would come back over it.
#pragma once

#include "platform/media/AudioSource.h"

namespace ScriptEngine {

class ResourceManager;

class ChannelSound : public Component {
public:
    void Load(ResourceManager& resources, const std::string& filename);  // plays once, as soon as the sound arrives
    void SetVolume(float masterVolume);
    void EnableLoop(bool enable) { _Audio->SetLoop(enable); }
    void Stop() { _Audio->Stop(); }
    bool IsPlaying() const { return _Audio->IsPlaying(); }

    // `sec` is the time for the whole way between silence and full level. A fade replaces the one before.
    void FadeIn(float sec) { Fade(1, sec); }
    void FadeOut(float sec) { Fade(0, sec); }

    void Clear();  // falls silent and leaves the scene

protected:
    void OnCreate() override;

private:
    void OnLoad(AudioClipPtr clip);
    void Fade(float target, float sec);
    Task Fading(float target, float sec);
    void SetLevel(float level);

    Ref<AudioSource> _Audio;
    TaskHandle _Effecting;
    float masterVolume_ = 0;
    float level_ = 0;
};

}  // namespace ScriptEngine
