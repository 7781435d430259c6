// Shows the terms of use or the privacy policy, as the server has them.
//
//     CommonPopupManager::ShowPopup<PolicyPopup>(KestleConfig::POPUP_POLICY)
//         .ShowPopup(KestleConfig::API_GET_POLICY, Message::TitlePolicyAgree);
#pragma once

#include "app/personal/PersonalPaths.h"
#include "platform/core/Binder.h"

class PolicyPopup : public Component {
public:
    static void Describe(Binder<PolicyPopup>& bind);

    /// `url` is the path of one of the four policy calls.
    void ShowPopup(const std::string& url, const std::string& toptext);
    void OnCloseButton();

    /// The text in labels of ten lines each, every line ended by a break; the last holds what is left, if only nothing.
    static std::vector<std::string> Chunks(std::string_view text);

private:
    static constexpr int kLinesPerLabel = 10;

    Task ShowTask(std::string url);
    void ShowText(const std::string& text);
};
