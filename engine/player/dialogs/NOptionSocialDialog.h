// Edits a copy of the reader's settings. Each change is applied at once; everything is stored on closing.
#pragma once

#include "engine/player/PlaySetting.h"
#include "engine/player/dialogs/SceneDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace ScriptEngine {

class NOptionSocialDialog : public SceneDialog<NOptionSocialDialog> {
public:
    static void Describe(Binder<NOptionSocialDialog>& bind);

    void Show(PlaySetting option);
    void Hide();

    void OnPressClose() { Hide(); }
    void OnPressVibrationOn();
    void OnPressVibrationOff() { SetVibration(false); }
    void OnSliderChange();

    // The one that stands for the present state is disabled.
    Ref<Button> ButtonVibrationOn, ButtonVibrationOff;
    Ref<Slider> SliderTexboxTransparency, SliderBgmVolume, SliderSeVolume, SliderVoiceVolume;

private:
    void SetVibration(bool enable);
    void EnableVibration(bool enable);
    /// A frame after the dialog shows.
    Task ShowVibration();

    std::optional<PlaySetting> _PlayOption;
    TaskHandle shown_;
};

}  // namespace ScriptEngine
