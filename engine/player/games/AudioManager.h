// A mini-game's sounds. A clip plays one by showing a node that has an `AudioData`.
#pragma once

#include "platform/core/Scene.h"
#include "platform/media/AudioSource.h"

namespace ScriptEngine::Selector {

// Its node needs an `AudioSource`.
class AudioManager : public Component {
public:
    static Ref<AudioManager> Singleton() { return Scene::Single<AudioManager>(); }

    void PlayOneShot(const AudioClipPtr& audioClip) { Get<AudioSource>().PlayOneShot(audioClip); }
};

class AudioData : public Component {
public:
    static void Describe(Binder<AudioData>& bind);  // sound, by its resource path

protected:
    void OnEnable() override { AudioManager::Singleton()->PlayOneShot(_clip); }

private:
    AudioClipPtr _clip;
};

}  // namespace ScriptEngine::Selector
