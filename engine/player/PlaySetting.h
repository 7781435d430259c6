// The reader's settings for playing stories. A value: a change counts once it is handed back to the `StoryHandler`, and
// lasts once it is saved.
#pragma once

#include <string_view>

#include "engine/player/PlayMode.h"
#include "platform/core/Color.h"

namespace ScriptEngine {

struct PlaySetting {
    using E_PlayMode = ScriptEngine::E_PlayMode;

    static constexpr std::string_view BACK_BOARD_COLOR_KEY = "back_board_color";
    static constexpr std::string_view ENABLE_VIBRATE_KEY = "enable_vibrate";
    static constexpr std::string_view BGM_VOLUME = "bgm_volume";
    static constexpr std::string_view SE_VOLUME = "se_volume";
    static constexpr std::string_view VOICE_VOLUME = "voice_volume";
    static constexpr std::string_view PLAY_MODE_KEY = "play_mode";
    static constexpr std::string_view BGM_ON_OFF_KEY = "bgm_on_off";

    static PlaySetting Load();  // with nothing stored, vibration is on
    void Save() const;
    PlaySetting Clone() const { return *this; }

    Color BackBoardColor{1, 1, 1, 0.5f};  // of the text board; only its alpha is the reader's choice
    bool EnableVibrate = false;
    float BgmVolume = 0.5f;
    float SeVolume = 0.5f;
    float VoiceVolume = 0.5f;
    E_PlayMode PlayMode = E_PlayMode::normal;
    bool BgmOnOFf = true;  // takes the place of BgmVolume in the novel mode
};

}  // namespace ScriptEngine
