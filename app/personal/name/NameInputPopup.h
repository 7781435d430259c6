// Asks a reader without a name for the one that the stories will use, and then starts the play scene itself.
//
//     CommonPopupManager::ShowPopup(KestleConfig::POPUP_NAME_INPUT);
#pragma once

#include "platform/core/Binder.h"

class TextInput;

class NameInputPopup : public Component {
public:
    static void Describe(Binder<NameInputPopup>& bind);

    Task OnPressOkButton();
    void OnPressSampleButton();
    /// Gives up the story.
    void OnCloseButton();

protected:
    void OnCreate() override;

private:
    Ref<TextInput> firstName_, lastName_;
    bool isRoll = false;
};
