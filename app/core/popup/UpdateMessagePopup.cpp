#include "app/core/popup/UpdateMessagePopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/SystemOpener.h"

REGISTER_COMPONENT(UpdateMessagePopup);

void UpdateMessagePopup::Describe(Binder<UpdateMessagePopup>& bind) {
    bind.Handler("OnOkButton", &UpdateMessagePopup::OnOkButton);
}

void UpdateMessagePopup::RepeatForceUpdateMessage() {
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_UPDATE_MESSAGE);
}

void UpdateMessagePopup::OnOkButton() {
    // The update message comes back either way, beneath the word that the store did not open: pushed after it, the
    // copy, which cannot be closed, would hide that word for good, and a tap that opened nothing would look answered.
    RepeatForceUpdateMessage();
    SystemOpener::Open(KestleConfig::STORE_URL());
}
