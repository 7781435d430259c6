#include "app/core/popup/UpdateMessagePopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "platform/host/Desktop.h"

REGISTER_COMPONENT(UpdateMessagePopup);

void UpdateMessagePopup::Describe(Binder<UpdateMessagePopup>& bind) {
    bind.Handler("OnOkButton", &UpdateMessagePopup::OnOkButton);
}

void UpdateMessagePopup::RepeatForceUpdateMessage() {
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_UPDATE_MESSAGE);
}

void UpdateMessagePopup::OnOkButton() {
    Desktop::OpenUrl(KestleConfig::STORE_URL());
    RepeatForceUpdateMessage();
}
