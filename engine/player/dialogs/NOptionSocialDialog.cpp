/*
 * Keeps a working copy of the play settings and hands the whole copy to the story handler after a
 * slider move or a switch press. Show fills the copy and sets the controls from it; after that the
 * data runs the other way, from control to copy to handler. Hide saves the copy. Until the first
 * Show there is no copy, and the handlers leave the settings alone.
 */
#include "engine/player/dialogs/NOptionSocialDialog.h"

#include "engine/player/StoryHandler.h"
#include "platform/core/Binder.h"
#include "platform/host/Device.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NOptionSocialDialog);

void NOptionSocialDialog::Describe(Binder<NOptionSocialDialog>& bind) {
    bind.Field("vibrationOn", &NOptionSocialDialog::ButtonVibrationOn);
    bind.Field("vibrationOff", &NOptionSocialDialog::ButtonVibrationOff);
    bind.Field("board", &NOptionSocialDialog::SliderTexboxTransparency);
    bind.Field("bgm", &NOptionSocialDialog::SliderBgmVolume);
    bind.Field("se", &NOptionSocialDialog::SliderSeVolume);
    bind.Field("voice", &NOptionSocialDialog::SliderVoiceVolume);
    bind.Handler("OnPressClose", &NOptionSocialDialog::OnPressClose);
    bind.Handler("OnPressVibrationOn", &NOptionSocialDialog::OnPressVibrationOn);
    bind.Handler("OnPressVibrationOff", &NOptionSocialDialog::OnPressVibrationOff);
    bind.Handler("OnSliderChange", &NOptionSocialDialog::OnSliderChange);
}

void NOptionSocialDialog::Show(PlaySetting option) {
    GetNode().position = {0, 0};
    _PlayOption = option;
    // Set without notifying: OnSliderChange reads all four sliders, so a notice from the first
    // would overwrite the copy with the old values of the other three.
    SliderTexboxTransparency->SetValue(option.BackBoardColor.a, Notify::No);
    SliderBgmVolume->SetValue(option.BgmVolume, Notify::No);
    SliderSeVolume->SetValue(option.SeVolume, Notify::No);
    SliderVoiceVolume->SetValue(option.VoiceVolume, Notify::No);
    SetActive(true);
    // Showing again within a frame drops the task that still waits, so a single one sets the
    // switches.
    shown_.Stop();
    shown_ = StartTask(ShowVibration());
}

Task NOptionSocialDialog::ShowVibration() {
    co_await NextFrame();
    if (_PlayOption) EnableVibration(_PlayOption->EnableVibrate);
}

void NOptionSocialDialog::Hide() {
    if (_PlayOption) _PlayOption->Save();
    SetActive(false);
}

void NOptionSocialDialog::OnPressVibrationOn() {
    SetVibration(true);
    Device::Vibrate();
}

// The story that is playing follows at once, as it does for a slider: were a switch alone handed over only with the
// next slider's move, a reader who turned vibration off would go on feeling the story vibrate to its end.
void NOptionSocialDialog::SetVibration(bool enable) {
    if (!_PlayOption) return;
    _PlayOption->EnableVibrate = enable;
    EnableVibration(enable);
    StoryHandler::Singleton()->OnReceivePlaySetting(*_PlayOption);
}

void NOptionSocialDialog::EnableVibration(bool enable) {
    // With vibration on, the on button is disabled and the off button can be pressed, so a press
    // on an enabled switch changes the state.
    ButtonVibrationOn->SetEnabled(!enable);
    ButtonVibrationOff->SetEnabled(enable);
}

void NOptionSocialDialog::OnSliderChange() {
    if (!_PlayOption) return;
    // The slider gives the opacity alone and the colour becomes white: 0.6 makes white with alpha
    // 0.6.
    _PlayOption->BackBoardColor = Color::White().WithAlpha(SliderTexboxTransparency->Value());
    _PlayOption->BgmVolume = SliderBgmVolume->Value();
    _PlayOption->SeVolume = SliderSeVolume->Value();
    _PlayOption->VoiceVolume = SliderVoiceVolume->Value();
    StoryHandler::Singleton()->OnReceivePlaySetting(*_PlayOption);
}

}  // namespace ScriptEngine
