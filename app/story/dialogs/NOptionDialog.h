// The stage's options: volumes, the text board's transparency and vibration. A volume is heard at once, and all is
// stored when the dialog closes. Layout: Prefabs/Story/NOptionDialog.
#pragma once

#include <optional>

#include "engine/player/PlaySetting.h"
#include "engine/player/dialogs/SceneDialog.h"

class AudioSource;
class Button;
class Slider;
class Widget;

class NOptionDialog : public ScriptEngine::SceneDialog<NOptionDialog> {
public:
    static void Describe(Binder<NOptionDialog>& bind);

    bool IsShown() const { return GetNode().IsActiveSelf(); }
    void Show(ScriptEngine::PlaySetting option);
    void Hide();

    void OnPressClose();
    void OnPressVibrationOn();
    void OnPressVibrationOff() { EnableVibration(false); }
    void OnSliderChange();
    void OnVolumeSliderChange();

private:
    void EnableVibration(bool value);
    /// The effects slider's knob plays it, as loud as the effects.
    AudioSource& SampleSound();
    void PlaySampleSound();
    /// A frame after the dialog shows.
    Task ShowBoardAndVibration();

    std::optional<ScriptEngine::PlaySetting> _Option;
    Ref<Button> VibrationOnComponent, VibrationOffComponent;
    Ref<Slider> SliderComponent, SliderBgmComponent, SliderSeComponent;
    Ref<Widget> PreviewComponent;
    TaskHandle shown_;
};
