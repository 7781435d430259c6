// The plain profile form, for when reviews are switched off: nickname, names and birthday.
#pragma once

#include "platform/core/Binder.h"

class TextInput;

class ProfilePopup : public Component {
public:
    static constexpr char kLayout[] = "Prefabs/Popup/ProfilePopup";

    static void Describe(Binder<ProfilePopup>& bind);

    Task OnPressOkButton();
    void OnPrivacyLink();
    void OnCloseButton();

protected:
    void OnStart() override;

private:
    TextInput& Field(std::string_view name) const;
    std::optional<int> Birthday() const;
    /// The message for the first entry that is refused; null when all are fine.
    const char* FindProblem() const;

    bool isRoll = false;
};
