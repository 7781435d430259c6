/*
 * Shows the warning on a child node and hands control back once it is closed. PopupPanel passes in
 * the callback, which there closes the popup that set off the warning.
 */
#include "app/core/popup/AlertPanel.h"

#include "app/core/Message.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/MessageFrame.h"
#include "platform/animation/Tween.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(AlertPanel);

void AlertPanel::Describe(Binder<AlertPanel>& bind) {
    bind.Handler("OnTapCloseButton", &AlertPanel::OnTapCloseButton);
}

void AlertPanel::OnAlertPanel(Action callback) {
    callback_ = std::move(callback);
    Node& alert = Find("AlertPanel");
    alert.SetActive(true);
    auto& frame = alert.Find<MessageFrame>("Frame");
    frame.SetText(Message::AlertMessage);
    frame.ShowButton("CenterButton", Message::Close);
    Event<>& onTap = frame.Find<TapArea>("Buttons/CenterButton").onTap;
    // The node is reused for each warning, so old handlers go first; otherwise one tap would run
    // the handler several times.
    onTap.Clear();
    onTap.Add(Bind(&AlertPanel::OnTapCloseButton));
    TweenAlpha::Begin(alert, 1, 0.5f).Restart(0, 1);
}

void AlertPanel::OnTapCloseButton() {
    Node& alert = Find("AlertPanel");
    alert.SetActive(false);
    CommonWebRequest::GetLoadingPanel().Invisibul();
    alert.Find<TapArea>("Frame/Buttons/CenterButton").onTap.Clear();
    // The callback is taken out before it runs, so it runs once, and one that opens the warning
    // again can store its successor.
    if (const Action callback = std::exchange(callback_, {})) callback();
}
