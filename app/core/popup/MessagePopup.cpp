/*
 * Fills the message card from a Format and routes button taps to the actions stored in it. SetData
 * picks the one-button or two-button layout, and the handlers then pass through Act, which lets
 * one action run per popup; the close button has its own path and flag.
 */
#include "app/core/popup/MessagePopup.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/popup/MessageFrame.h"
#include "framework/Debug.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(MessagePopup);

void MessagePopup::Describe(Binder<MessagePopup>& bind) {
    bind.Handler("OnCenterButton", &MessagePopup::OnCenterButton);
    bind.Handler("OnLeftButton", &MessagePopup::OnLeftButton);
    bind.Handler("OnRightButton", &MessagePopup::OnRightButton);
    bind.Handler("OnThirdButton", &MessagePopup::OnThirdButton);
    bind.Handler("OnCloseButton", &MessagePopup::OnCloseButton);
}

// An absent action is noted, and set all the same.
void MessagePopup::Format::SetButton(std::string label, Action click) {
    if (!click) Debug::Log("ERROR");
    buttonLabel1 = std::move(label);
    buttonClick1 = std::move(click);
    // Without a second action SetData takes the one-button branch, even if this Format held two
    // before.
    buttonLabel2.clear();
    buttonClick2 = {};
}

void MessagePopup::Format::SetButton(std::string labelLeft, Action clickLeft, std::string labelRight,
                                     Action clickRight) {
    if (!clickLeft || !clickRight) Debug::Log("ERROR");
    buttonLabel1 = std::move(labelLeft);
    buttonClick1 = std::move(clickLeft);
    buttonLabel2 = std::move(labelRight);
    buttonClick2 = std::move(clickRight);
}

void MessagePopup::SetData(const std::string& message, int fontsize, Format format, bool closeButton,
                           bool balloonFlag) {
    format_ = std::move(format);
    auto& frame = Get<MessageFrame>();
    frame.SetText(message, fontsize);

    // Both actions are needed for two buttons. With only the first, the center button carries its
    // label; with only the second, it reads "Yes" and just closes.
    if (format_.buttonClick1 && format_.buttonClick2) {
        frame.ShowButton("LeftButton", format_.buttonLabel1);
        frame.ShowButton("RightButton", format_.buttonLabel2);
        if (format_.buttonClick3) frame.ShowLesserButton("ThirdButton", format_.buttonLabel3);
        Find("Balloon").SetActive(balloonFlag);
        Find<Label>("Balloon/Label").SetText(Message::MessageSmallPopupBalloonLabel);
    } else {
        frame.ShowButton("CenterButton", format_.buttonClick1 ? format_.buttonLabel1 : Message::Yes);
    }
    Find("CloseButton").SetActive(closeButton);
    Find("CloseZoneButton").SetActive(closeButton);
}

void MessagePopup::OnCenterButton() {
    Act(format_.buttonClick1 ? format_.buttonClick1 : CommonPopupManager::ClosePopup);
}

void MessagePopup::OnCloseButton() {
    // A second tap while the popup fades would otherwise close the one beneath it.
    if (!std::exchange(isClose_, true)) CommonPopupManager::ClosePopup();
}

void MessagePopup::ActOnSide(const Action& click, const char* side) {
    if (!click) return Debug::Log(std::string("MessagePopup: no action on the ") + side + " button");
    Act(click);
}

void MessagePopup::Act(const Action& click) {
    // The flag is shared by the center, left, right and third buttons, so after a tap on the left
    // one the right one does nothing, even if the popup is still open.
    if (isActionDone_ || !click) return;
    click();
    isActionDone_ = true;
}
