#include "app/core/popup/AlertPanel.h"

#include "app/core/Message.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/MessageFrame.h"
#include "platform/animation/Tween.h"

REGISTER_COMPONENT(AlertPanel);

void AlertPanel::Describe(Binder<AlertPanel>& bind) {
    bind.Handler("OnTapCloseButton", &AlertPanel::OnTapCloseButton);
}

void AlertPanel::OnAlertPanel(Action callback) {
    callback_ = std::move(callback);
    SetActive(true);
    auto& frame = Find<MessageFrame>("Frame");
    frame.SetText(Message::AlertMessage);
    frame.ShowButton("CenterButton", Message::Close);
    TweenAlpha::Begin(GetNode(), 1, 0.5f).Restart(0, 1);
}

void AlertPanel::OnTapCloseButton() {
    SetActive(false);
    CommonWebRequest::GetLoadingPanel().Invisibul();
    if (const Action callback = std::exchange(callback_, {})) callback();
}
