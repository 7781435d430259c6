// Asks for consent to the terms of use and the privacy policy. It closes only when the reader agrees to both.
#pragma once

#include "platform/core/Binder.h"

class PolicyAgreePopup : public Component {
public:
    static void Describe(Binder<PolicyAgreePopup>& bind);

    void OnPolicyCheckButton();
    void OnPrivacyPolicyCheckButton();
    void OnPolicyButton();
    void OnPrivacyPolicyButton();
    Task OnAgreeButton();
    void OnNotAgreeButton();

protected:
    void OnCreate() override;
    /// The agree button follows the two boxes in every frame.
    void OnUpdate() override;

private:
    void Refresh();
    void RefreshAgree();

    bool isCheckPolicy_ = false;
    bool isCheckPrivacyPolicy_ = false;
    bool isAgreed_ = false;
};
