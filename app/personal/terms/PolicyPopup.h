// Shows the terms of use or the privacy policy, as the server has them.
//
//     CommonPopupManager::ShowPopup<PolicyPopup>(KestleConfig::POPUP_POLICY)
//         .ShowPopup(KestleConfig::API_GET_POLICY, Message::TitlePolicyAgree);
#pragma once

#include "platform/core/Binder.h"

class PolicyPopup : public Component {
public:
    static void Describe(Binder<PolicyPopup>& bind);

    /// `url` is the path of one of the four policy calls.
    void ShowPopup(const std::string& url, const std::string& toptext);
    void OnCloseButton();

private:
    Task ShowTask(std::string url);
    void ShowText(const std::string& text);
};
