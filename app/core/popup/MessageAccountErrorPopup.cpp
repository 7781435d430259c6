/*
 * Fills a one-button message card whose button closes the top popup, which runs the close action
 * that the caller gave when showing it.
 */
#include "app/core/popup/MessageAccountErrorPopup.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/popup/MessageFrame.h"

REGISTER_COMPONENT(MessageAccountErrorPopup);

void MessageAccountErrorPopup::Describe(Binder<MessageAccountErrorPopup>& bind) {
    bind.Handler("OnCenterButton", &MessageAccountErrorPopup::OnCenterButton);
}

void MessageAccountErrorPopup::SetData(const std::string& message, int fontsize) {
    Get<MessageFrame>().SetText(message, fontsize);
    // The label announces the browser, but opening it is left to that close action.
    Get<MessageFrame>().ShowButton("CenterButton", Message::ExternalBrowserMessage);
}

void MessageAccountErrorPopup::OnCenterButton() {
    CommonPopupManager::ClosePopup();
}
