// The built-in sounds of the story's dialogs.
#pragma once

#include "engine/Config.h"
#include "platform/core/Scene.h"

namespace ScriptEngine {

// A forward declaration is enough, since this header takes the type only by reference.
struct PlaySetting;

// Stays silent until SetConfig has given it a configuration that switches sound on.
class AudioEffectPlayer : public Component {
public:
    static constexpr const char* GO_NAME = "se_01_go";
    static constexpr const char* BACK_NAME = "se_02_back";
    static constexpr const char* SELECT_NAME = "se_03_select";

    static Ref<AudioEffectPlayer> Singleton() { return Scene::Single<AudioEffectPlayer>(); }

    void PlayOnGo() { Play(GO_NAME); }
    void PlayOnBack() { Play(BACK_NAME); }
    void PlayOnSelect() { Play(SELECT_NAME); }

    bool EnableBgm() const;
    void SetConfig(std::shared_ptr<Config> config) { _Config = std::move(config); }
    void SetPlaySetting(const PlaySetting& setting);

private:
    void Play(const char* name);

    std::shared_ptr<Config> _Config;
    // Full volume until the first SetPlaySetting; a new value is heard from the next Play on.
    float seVolume_ = 1;
};

}  // namespace ScriptEngine
