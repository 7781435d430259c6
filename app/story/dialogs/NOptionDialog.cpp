/*
 * Edits a copy of the play settings, which Show stores in _Option and uses to fill the controls. A
 * volume change goes to the story host at once, while a vibration change waits in the copy until
 * the dialog closes. Transparency is held by its slider alone, which drives the preview, until
 * OnPressClose reads it into the copy. Closing saves the copy and hands it to the host.
 */
#include "app/story/dialogs/NOptionDialog.h"

#include "engine/player/StoryHandler.h"
#include "framework/sound/TXSoundUtility.h"
#include "platform/core/Binder.h"
#include "platform/host/Device.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"

using namespace ScriptEngine;

REGISTER_COMPONENT(NOptionDialog);

void NOptionDialog::Describe(Binder<NOptionDialog>& bind) {
    bind.Field("vibrationOn", &NOptionDialog::VibrationOnComponent);
    bind.Field("vibrationOff", &NOptionDialog::VibrationOffComponent);
    bind.Field("transparency", &NOptionDialog::SliderComponent);
    bind.Field("bgm", &NOptionDialog::SliderBgmComponent);
    bind.Field("se", &NOptionDialog::SliderSeComponent);
    bind.Field("preview", &NOptionDialog::PreviewComponent);
    bind.Handler("OnPressClose", &NOptionDialog::OnPressClose);
    bind.Handler("OnPressVibrationOn", &NOptionDialog::OnPressVibrationOn);
    bind.Handler("OnPressVibrationOff", &NOptionDialog::OnPressVibrationOff);
    bind.Handler("OnSliderChange", &NOptionDialog::OnSliderChange);
    bind.Handler("OnVolumeSliderChange", &NOptionDialog::OnVolumeSliderChange);
    bind.Handler("PlaySampleSound", &NOptionDialog::PlaySampleSound);
}

void NOptionDialog::Show(PlaySetting option) {
    GetNode().position.y = 0;
    _Option = option;
    SetActive(true);
    // Set without notice: otherwise the first slider's change would run OnVolumeSliderChange,
    // which would write the effects slider's old value into _Option.
    SliderBgmComponent->SetValue(option.BgmVolume, Notify::No);
    SliderSeComponent->SetValue(option.SeVolume, Notify::No);
    shown_.Stop();
    shown_ = StartTask(ShowBoardAndVibration());
}

Task NOptionDialog::ShowBoardAndVibration() {
    co_await NextFrame();
    if (!_Option) co_return;
    SliderComponent->SetValue(_Option->BackBoardColor.a, Notify::No);
    // The silent SetValue runs no handler, so the preview is brought into line by hand.
    OnSliderChange();
    EnableVibration(_Option->EnableVibrate);
}

void NOptionDialog::Hide() {
    if (_Option) {
        _Option->Save();
        StoryHandler::Singleton()->OnReceivePlaySetting(*_Option);
    }
    SetActive(false);
}

void NOptionDialog::OnPressClose() {
    // Only this way of closing takes the transparency from the slider; Hide by itself stores the
    // colour that _Option already holds.
    _Option->BackBoardColor = Color::White().WithAlpha(SliderComponent->Value());
    StoryHandler::Singleton()->OnReceivePlaySetting(*_Option);
    _Option->Save();
    Hide();
}

void NOptionDialog::OnPressVibrationOn() {
    EnableVibration(true);
    // The sample buzz belongs to the press and not to EnableVibration, which also runs whenever
    // the dialog opens.
    Device::Vibrate();
}

void NOptionDialog::EnableVibration(bool value) {
    _Option->EnableVibrate = value;
    // The button of the current choice is disabled and ticked, so only the other one can be
    // pressed.
    VibrationOnComponent->SetEnabled(!value);
    VibrationOffComponent->SetEnabled(value);
    VibrationOnComponent->Find("Check").SetActive(value);
    VibrationOffComponent->Find("Check").SetActive(!value);
}

void NOptionDialog::OnSliderChange() {
    PreviewComponent->color = Color::White().WithAlpha(SliderComponent->Value());
}

void NOptionDialog::OnVolumeSliderChange() {
    // Before the first Show there is no copy to write to.
    if (!_Option) return;
    _Option->BgmVolume = SliderBgmComponent->Value();
    // One slider sets both effects and voices: at 0.3 both become 0.3, whatever the voice volume
    // was before.
    _Option->SeVolume = _Option->VoiceVolume = SliderSeComponent->Value();
    SampleSound().SetVolume(SliderSeComponent->Value());
    StoryHandler::Singleton()->OnReceivePlaySetting(*_Option);
}

AudioSource& NOptionDialog::SampleSound() {
    // The knob gets its audio source at first use, and later calls return the same one.
    return SliderSeComponent->GetNode().Find("Thumb").GetOrAdd<AudioSource>();
}

void NOptionDialog::PlaySampleSound() {
    // Loaded at the first call and shared by all later ones.
    static const AudioClipPtr tap = AudioClip::FromResource("Audio/SE/tap");
    if (!Tarnix::TXSoundUtility::GetMute(Tarnix::TXSoundUtility::SoundType::SE)) SampleSound().PlayOneShot(tap);
}
