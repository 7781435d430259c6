/*
 * Keeps the sounds of one channel by name and carries out the act that comes with a sound. Play
 * finds the sound or loads it, then Apply silences the others and fades this one. Loading goes
 * through the resource manager, which OnCreate adds if none was set.
 */
#include "engine/player/audio/AudioPlayer.h"

#include "engine/model/FileName.h"
#include "engine/player/Logged.h"
#include "engine/player/cache/ResourceManager.h"

namespace ScriptEngine {

void AudioPlayer::OnCreate() {
    if (!Resources) Resources = GetNode().Add<ResourceManager>().AddResource<ResourceDirectory>();
}

void AudioPlayer::Play(const std::shared_ptr<ArticleSound>& sound) {
    if (!_Config || _Config->EnableBgm != Config::Tribool::TRUE) return;
    if (!sound) return Unload();
    Logged("AudioPlayer.Play(): ", [&] {
        std::shared_ptr<ActSound> act = sound->Search<ActSound>();
        // An act equal to the last one applied is dropped, so a fade under way is not started
        // over.
        if (act && act->EqualsDeeply(_Effect.get())) act = nullptr;
        const bool fadesIn =
            act && (act->Effect == SoundEffectType::FADE_IN || act->Effect == SoundEffectType::FADE_CROSS);
        ChannelSound& loaded = Load(sound->Name, fadesIn);
        if (!act) return;
        _Effect = act;
        Apply(act->Effect, loaded);
    });
}

ChannelSound& AudioPlayer::Load(const std::string& filename, bool fadesIn) {
    const std::string name = FileName::Stem(filename);
    Ref<ChannelSound>& sound = _Sounds[name];
    if (!sound) {
        sound = GetNode().AddChild(name).Add<ChannelSound>();
        sound->EnableLoop(IsLoop);
        sound->SetVolume(_MasterVolume);
        // A new sound starts at level 0. Without a fade-in it goes to full level at once, which
        // also gives FADE_OUT something to fade from.
        if (!fadesIn) sound->FadeIn(0);
        sound->Load(*Resources, filename);
    }
    return *sound;
}

void AudioPlayer::Apply(SoundEffectType effect, ChannelSound& sound) {
    if (effect == SoundEffectType::FADE_CROSS) {
        // This fades out the new sound as well, but its FadeIn below replaces that fade. The
        // others stay in the map, silent, until a later Unload.
        for (const auto& [name, other] : _Sounds) other->FadeOut(SecOut);
    } else {
        Unload(&sound);
    }
    if (effect == SoundEffectType::FADE_OUT) {
        sound.FadeOut(SecOut);
    } else {
        sound.FadeIn(effect == SoundEffectType::NONE ? 0 : SecIn);
    }
}

void AudioPlayer::Unload(const ChannelSound* exclude) {
    // The map is emptied first, so the excluded sound can be put back while the old entries are
    // walked.
    for (const auto& [name, sound] : std::exchange(_Sounds, {})) {
        if (sound.Get() == exclude) {
            _Sounds[name] = sound;
        } else {
            sound->Clear();
        }
    }
}

void AudioPlayer::Clear() {
    Resources->Clear();
}

void AudioPlayer::SetMasterVolume(float volume) {
    _MasterVolume = volume;
    for (const auto& [name, sound] : _Sounds) sound->SetVolume(volume);
}

}  // namespace ScriptEngine
