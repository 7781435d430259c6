/*
 * Copies the reader's settings to and from the stored preferences, one key for each. Load starts
 * from a default PlaySetting, so a key that was never stored mostly leaves its field's default.
 */
#include "engine/player/PlaySetting.h"

#include "platform/io/Prefs.h"

namespace ScriptEngine {

PlaySetting PlaySetting::Load() {
    PlaySetting setting;
    setting.BackBoardColor.a = Prefs::GetFloat(BACK_BOARD_COLOR_KEY, setting.BackBoardColor.a);
    setting.EnableVibrate = Prefs::GetInt(ENABLE_VIBRATE_KEY, 1) > 0;
    setting.BgmVolume = Prefs::GetFloat(BGM_VOLUME, setting.BgmVolume);
    setting.SeVolume = Prefs::GetFloat(SE_VOLUME, setting.SeVolume);
    setting.VoiceVolume = Prefs::GetFloat(VOICE_VOLUME, setting.VoiceVolume);
    // Stored as the enum's number, 1 for normal and 2 for novel, so renumbering E_PlayMode would
    // change what stored settings mean.
    setting.PlayMode = static_cast<E_PlayMode>(Prefs::GetInt(PLAY_MODE_KEY, static_cast<int>(setting.PlayMode)));
    setting.BgmOnOFf = Prefs::GetInt(BGM_ON_OFF_KEY, 1) > 0;
    return setting;
}

void PlaySetting::Save() const {
    Prefs::SetFloat(BACK_BOARD_COLOR_KEY, BackBoardColor.a);
    Prefs::SetInt(ENABLE_VIBRATE_KEY, EnableVibrate);
    Prefs::SetFloat(BGM_VOLUME, BgmVolume);
    Prefs::SetFloat(SE_VOLUME, SeVolume);
    Prefs::SetFloat(VOICE_VOLUME, VoiceVolume);
    Prefs::SetInt(PLAY_MODE_KEY, static_cast<int>(PlayMode));
    Prefs::SetInt(BGM_ON_OFF_KEY, BgmOnOFf);
    Prefs::Save();
}

}  // namespace ScriptEngine
