#include "app/personal/account/TrasferSelectionPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/account/AccountMessage.h"
#include "app/personal/account/AppleSignInDao.h"
#include "app/personal/account/TransferPopup.h"
#include "framework/device/TXPlatformAccount.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(TrasferSelectionPopup);
REGISTER_COMPONENT(TransferUnlinkConfirmPopup);

using namespace CommonPopupManager;
using namespace SessionDataKey;

namespace {

bool IsLinked() {
    const std::string id = SessionData::Get(APPLE_USER_ID);
    return !id.empty() && id != "0";
}

void Inform(const std::string& text) {
    ShowSmallPopupMessage(text, {}, 20);
}

}  // namespace

void TrasferSelectionPopup::Describe(Binder<TrasferSelectionPopup>& bind) {
    bind.Handler("OnTransferButton", &TrasferSelectionPopup::OnTransferButton);
    bind.Handler("OnCloseButton", &TrasferSelectionPopup::OnCloseButton);
    bind.Handler("OnSignInWithAppleButton", &TrasferSelectionPopup::OnSignInWithAppleButton);
    bind.Handler("OnAppleSignOutButton", &TrasferSelectionPopup::OnAppleSignOutButton);
}

void TrasferSelectionPopup::OnCreate() {
    AppleSignInDao::Reset();
}

void TrasferSelectionPopup::OnDestroy() {
    AppleSignInDao::Reset();
}

// Only the transfer by mail address and password is offered, whatever the feature switch says: the sign-in with a
// platform account and its caption stay hidden, and the transfer button takes their place. A link that the account
// already has (the server tells of it) can be undone; its button then stands where the text button that closes would,
// and the frame's own close button closes.
void TrasferSelectionPopup::ShowPopup() {
    SessionData::Set(APPLE_SIGN_IN_UNSUPPORT, !Tarnix::TXPlatformAccount::IsSupported());
    Find("Choices/ButtonAppleSignIn").SetActive(false);
    Find("Choices/LabelSignInWithApple").SetActive(false);
    const bool isLinked = IsLinked();
    Find("Choices/ButtonAppleSignOut").SetActive(isLinked);
    Find("Choices/CloseTextButton").SetActive(!isLinked);
    Find("Choices/ButtonPassword").position.y = 60;
}

void TrasferSelectionPopup::OnTransferButton() {
    ClosePopup();
    CommonPopupManager::ShowPopup<TransferPopup>(KestleConfig::POPUP_TRANSFER);
}

void TrasferSelectionPopup::OnCloseButton() {
    ClosePopup();
}

void TrasferSelectionPopup::OnAppleSignOutButton() {
    ClosePopup();
    CommonPopupManager::ShowPopup<TransferUnlinkConfirmPopup>(KestleConfig::POPUP_TRANSFER_UNLINK_CONFIRM)
        .ShowPopup(TransferUnlinkConfirmPopup::TransferUnlockConfirmPopupType::UnlinkApple);
}

// The unlink confirmation

void TransferUnlinkConfirmPopup::Describe(Binder<TransferUnlinkConfirmPopup>& bind) {
    bind.Handler("OnCloseButton", &TransferUnlinkConfirmPopup::OnCloseButton);
}

void TransferUnlinkConfirmPopup::OnCreate() {
    AppleSignInDao::Reset();
}

void TransferUnlinkConfirmPopup::OnDestroy() {
    AppleSignInDao::Reset();
}

void TransferUnlinkConfirmPopup::ShowPopup(TransferUnlockConfirmPopupType popupType) {
    const char* account =
        popupType == TransferUnlockConfirmPopupType::UnlinkApple ? Message::PlatformAccountName : "Facebook";
    Find<Label>("Notice").SetText(Format(Message::TransferFbUnlinkNotice, account));
    Find<Label>("Confirm").SetText(Format(Message::TransferFbUnlinkConfirm, account));
    auto& ok = Find<Button>("OkButton");
    ok.onTap.Clear();
    if (popupType == TransferUnlockConfirmPopupType::UnlinkApple) {
        ok.onTap.Add(Bind(&TransferUnlinkConfirmPopup::AppleSignOut));
    }
}

void TransferUnlinkConfirmPopup::AppleSignOut() {
    const std::string appleUserId = SessionData::Get(APPLE_USER_ID);
    ClosePopup();
    StartResidentTask(SignOut(appleUserId));
}

Task TransferUnlinkConfirmPopup::SignOut(std::string appleUserId) {
    const Json post{{"apple_user_id", appleUserId}, {"apple_login_state", TrasferSelectionPopup::SIGN_OUT}};
    co_await AppleSignInDao::Using(post);
    switch (AppleSignInDao::AppleRegistStatus()) {
        case AppleSignInDao::AppleStatusRegistComplete:
            SessionData::Set(APPLE_USER_ID, std::string("0"));
            SessionData::Set(APPLE_EMAIL, std::string());
            {
                Inform(Message::TransferFbLogoutMessage);
                co_return;
            }
        case AppleSignInDao::AppleStatusRegistError:
        case AppleSignInDao::AppleStatusRegistAlready:
        case AppleSignInDao::AppleStatusRegistOtherError: {
            Inform(Message::TransferFbError1Message);
            co_return;
        }
        default: co_return;
    }
}

void TransferUnlinkConfirmPopup::OnCloseButton() {
    ClosePopup();
}
