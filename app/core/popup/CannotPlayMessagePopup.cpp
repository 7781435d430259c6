/*
 * Shows a message card that replaces itself with a new instance carrying the same text when its
 * button is tapped.
 */
#include "app/core/popup/CannotPlayMessagePopup.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/popup/MessageFrame.h"

REGISTER_COMPONENT(CannotPlayMessagePopup);

void CannotPlayMessagePopup::Describe(Binder<CannotPlayMessagePopup>& bind) {
    bind.Handler("OnCloseButton", &CannotPlayMessagePopup::OnCloseButton);
}

void CannotPlayMessagePopup::ShowPopup(std::string message) {
    savedMessage_ = std::move(message);
    SetDisplay(savedMessage_);
}

void CannotPlayMessagePopup::SetDisplay(const std::string& message) {
    Get<MessageFrame>().SetText(message);
    Get<MessageFrame>().ShowButton("CenterButton", Message::Close);
}

void CannotPlayMessagePopup::OnCloseButton() {
    // Closing first keeps the stack from growing with each tap. The closed popup's node lingers
    // for a while before it is destroyed, so savedMessage_ can still be read for the new one.
    CommonPopupManager::ClosePopup();
    CommonPopupManager::ShowPopup<CannotPlayMessagePopup>(KestleConfig::POPUP_CANNOT_PLAY_MESSAGE)
        .ShowPopup(savedMessage_);
}
