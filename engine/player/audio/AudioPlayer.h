// One of the story's sound channels: music, sound effects or voice.
#pragma once

#include <map>

#include "engine/Config.h"
#include "engine/model/Article.h"
#include "engine/player/audio/ChannelSound.h"

namespace ScriptEngine {

class AudioPlayer : public Component {
public:
    // Makes this the channel's sound, with the fade of its act; null silences the channel. Ignored unless the
    // configuration has sound switched on.
    void Play(const std::shared_ptr<ArticleSound>& sound);
    void Unload(const ChannelSound* exclude = nullptr);
    void Clear();  // clears the resource manager

    void SetConfig(std::shared_ptr<Config> config) { _Config = std::move(config); }
    float MasterVolume() const { return _MasterVolume; }
    void SetMasterVolume(float volume);

    Ref<ResourceManager> Resources;  // starts with the built-in sounds; the host adds the story's folder
    float SecIn = 2;
    float SecOut = 2;
    bool IsLoop = false;

protected:
    void OnCreate() override;

private:
    ChannelSound& Load(const std::string& filename, bool fadesIn);
    void Apply(SoundEffectType effect, ChannelSound& sound);

    std::shared_ptr<Config> _Config;
    std::map<std::string, Ref<ChannelSound>> _Sounds;  // by file name, without folder and extension
    float _MasterVolume = 1;
    std::shared_ptr<ActSound> _Effect;  // the last one applied
};

}  // namespace ScriptEngine
