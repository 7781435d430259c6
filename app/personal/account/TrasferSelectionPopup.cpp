#include "app/personal/account/TrasferSelectionPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/FunctionDao.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/account/AccountMessage.h"
#include "app/personal/account/AppleSignInDao.h"
#include "app/personal/account/TransferPopup.h"
#include "framework/Debug.h"
#include "framework/account/TXTransferUtility.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(TrasferSelectionPopup);
REGISTER_COMPONENT(TransferUnlinkConfirmPopup);
REGISTER_COMPONENT(TransferFbCompletePopup);

using namespace CommonPopupManager;
using namespace SessionDataKey;

namespace {

constexpr char APPLE_SIGN_IN_HAVE_DONE[] = "APPLE_SIGN_IN_HAVE_DONE";

bool IsLinked() {
    const std::string id = SessionData::Get(APPLE_USER_ID);
    return !id.empty() && id != "0";
}

void Inform(const std::string& text, Action close = {}) {
    ShowSmallPopupMessage(text, std::move(close), 20);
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

// The platform account is offered where the feature is on and the device has such a service.
void TrasferSelectionPopup::ShowPopup() {
    const bool offers = FunctionDao::Singleton().isEnableAppleSignIn() && Tarnix::TXPlatformAccount::IsSupported();
    SessionData::Set(APPLE_SIGN_IN_UNSUPPORT, !Tarnix::TXPlatformAccount::IsSupported());
    Find("ButtonAppleSignIn").SetActive(offers && !IsLinked());
    Find("LabelSignInWithApple").SetActive(offers && !IsLinked());
    Find("ButtonAppleSignOut").SetActive(offers && IsLinked());
    if (!offers) Find("ButtonPassword").position.y = 60;
}

void TrasferSelectionPopup::OnTransferButton() {
    ClosePopup();
    CommonPopupManager::ShowPopup<TransferPopup>(KestleConfig::POPUP_TRANSFER);
}

void TrasferSelectionPopup::OnCloseButton() {
    ClosePopup();
}

Task TrasferSelectionPopup::OnSignInWithAppleButton() {
    if (isBusy_) co_return;
    isBusy_ = true;
    const auto credential = co_await Tarnix::TXPlatformAccount::SignIn();
    isBusy_ = false;
    if (!credential) {
        Debug::LogWarning("Sign in with platform account failed");
        {
            Inform(Message::PlatformSignInFailedMessage);
            co_return;
        }
    }
    SetupAppleSignInData(*credential);
}

void TrasferSelectionPopup::SetupAppleSignInData(const Tarnix::TXPlatformAccount::Credential& credential) {
    appleUserId = credential.userId;
    identityToken = credential.identityToken;
    if (!credential.identityToken.empty()) SessionData::Set(APPLE_IDENTITY_TOKEN, credential.identityToken);
    email = !credential.email.empty() && credential.email != SessionData::Get(APPLE_EMAIL) ? credential.email : "";
    fullName = credential.fullName;
    isAppleSignInApiStart = true;
}

void TrasferSelectionPopup::OnUpdate() {
    if (std::exchange(isAppleSignInApiStart, false)) CallAppleSignInApi();
}

void TrasferSelectionPopup::CallAppleSignInApi() {
    StartResidentTask(AppleSignInTask(appleUserId, identityToken, email, fullName));
    ClosePopup();
}

Task TrasferSelectionPopup::AppleSignInTask(std::string appleUserId, std::string identityToken, std::string email,
                                            std::string fullName) {
    Json post{{"apple_user_id", appleUserId}, {"apple_login_state", SIGN_IN}, {"identity_token", identityToken}};
    if (!email.empty()) post.Set("email", email);
    if (!fullName.empty()) post.Set("full_name", fullName);
    if (!co_await AppleSignInDao::Using(std::move(post))) co_return;
    switch (AppleSignInDao::appleRegistStatus) {
        case AppleSignInDao::AppleStatusRegistError:
        case AppleSignInDao::AppleStatusRegistOtherError: {
            Inform(Message::TransferFbError1Message);
            co_return;
        }
        case AppleSignInDao::AppleStatusRegistComplete:
            Tarnix::TXPermanentData::SetData(APPLE_SIGN_IN_HAVE_DONE, "1");
            CommonPopupManager::ShowPopup<TransferFbCompletePopup>(KestleConfig::POPUP_TRANSFER_FB_COMPLETE);
            co_return;
        case AppleSignInDao::AppleStatusRegistAlready: co_await TakeOver(appleUserId, identityToken); co_return;
        default: co_return;
    }
}

// The account holds other data: this device may take that over, as a transfer by mail address does.
Task TrasferSelectionPopup::TakeOver(std::string appleUserId, std::string identityToken) {
    if (co_await Ask(Message::PlatformTakeOverMessage, Message::Yes, Message::No) != Answer::Left) co_return;
    const Tarnix::ApiOutcome outcome = co_await Tarnix::TXTransferUtility::StartTransfer(
        "", "", "", Json{{"apple_user_id", appleUserId}, {"identity_token", identityToken}});
    if (outcome.success) {
        Inform(Message::TransferCompleteMessage, TransferDone::Restart);
        co_return;
    }
    const Json& data = outcome.data;
    const std::string message = data.IsObject() ? data.Get("error_message", "") : "";
    Inform(message.empty() ? std::string(Message::TransferFailedMessage) : message);
}

void TrasferSelectionPopup::OnAppleSignOutButton() {
    ClosePopup();
    CommonPopupManager::ShowPopup<TransferUnlinkConfirmPopup>(KestleConfig::POPUP_TRANSFER_UNLINK_CONFIRM)
        .ShowPopup(TransferUnlinkConfirmPopup::TransferUnlockConfirmPopupType::UnlinkApple);
}

void TransferFbCompletePopup::Describe(Binder<TransferFbCompletePopup>& bind) {
    bind.Handler("OnCloseButton", &TransferFbCompletePopup::OnCloseButton);
}

void TransferFbCompletePopup::OnCloseButton() {
    ClosePopup();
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
    // A call that got no answer has said so already, and leaves no verdict to act on.
    if (!co_await AppleSignInDao::Using(post)) co_return;
    switch (AppleSignInDao::appleRegistStatus) {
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
