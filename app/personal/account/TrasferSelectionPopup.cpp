#include "app/personal/account/TrasferSelectionPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/account/AccountMessage.h"
#include "app/personal/account/AppleSignInDao.h"
#include "app/personal/account/TransferPopup.h"
#include "framework/Debug.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(TrasferSelectionPopup);
REGISTER_COMPONENT(TransferUnlinkConfirmPopup);

using namespace CommonPopupManager;
using namespace SessionDataKey;
namespace Account = Tarnix::TXPlatformAccount;

namespace {

constexpr char kNotSupported[] = "this device has no platform account service";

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
    if (Account::IsSupported()) appleAuthManager = Account::CreateManager();
}

void TrasferSelectionPopup::OnDestroy() {
    AppleSignInDao::Reset();
}

// Only the transfer by mail address and password is offered, whatever the feature switch says: the sign-in with a
// platform account and its caption stay hidden, and the transfer button takes their place. A link that the account
// already has (the server tells of it) can be undone; its button then stands where the text button that closes would,
// and the frame's own close button closes.
void TrasferSelectionPopup::ShowPopup() {
    SessionData::Set(APPLE_SIGN_IN_UNSUPPORT, !Account::IsSupported());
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

// Linking to a platform account

// What the service hands over in a frame's pump is acted on in the next frame.
void TrasferSelectionPopup::OnUpdate() {
    if (std::exchange(isQuickLoginStart, false)) AttemptQuickLogin();
    if (std::exchange(isAppleSignInApiStart, false)) return CallAppleSignInApi();
    if (appleAuthManager) appleAuthManager->Update();
}

void TrasferSelectionPopup::SignInWithApple() {
    if (!appleAuthManager) return Debug::LogWarning(std::string("Sign in with Apple failed ") + kNotSupported);
    appleAuthManager->SignIn(
        {.fullName = true, .email = true}, Bind(&TrasferSelectionPopup::SetupAppleSignInData),
        Bind([](const Account::Error& error) { Debug::LogWarning("Sign in with Apple failed " + error); }));
}

Task TrasferSelectionPopup::QuickLoginCheck() {
    co_await WaitSeconds(0.3);
    isQuickLoginStart = true;
}

void TrasferSelectionPopup::AttemptQuickLogin() {
    if (!appleAuthManager) return Debug::LogWarning(std::string("Quick Login Failed ") + kNotSupported);
    appleAuthManager->QuickSignIn(
        Bind([this](const Account::Credential& credential) {
            // A password that the phone keeps for the app names no platform account.
            if (credential.kind == Account::Credential::Kind::PlatformAccount) SetupAppleSignInData(credential);
        }),
        Bind([](const Account::Error& error) { Debug::LogWarning("Quick Login Failed " + error); }));
}

void TrasferSelectionPopup::SetupAppleSignInData(const Account::Credential& credential) {
    appleUserId = credential.userId;
    identityToken = Text::FromCodePoints(
        Text::CodePoints(std::string(credential.identityToken.begin(), credential.identityToken.end())));
    if (!credential.identityToken.empty()) SessionData::Set(APPLE_IDENTITY_TOKEN, identityToken);
    if (!credential.email.empty() && credential.email != SessionData::Get(APPLE_EMAIL)) email = credential.email;
    const std::string name = credential.fullName ? Account::FormatFullName(*credential.fullName) : "";
    if (!name.empty()) fullName = name;
    isAppleSignInApiStart = true;
}

void TrasferSelectionPopup::CallAppleSignInApi() {
    ClosePopup();
    StartResidentTask(AppleSignInTask(appleUserId, identityToken, email, fullName));
}

// The server is handed the sign-in's identity token beside the account's user id, so that it links the data only to
// an account that the reader signed in with: a user id alone is no proof, and would let anyone claim any account.
Task TrasferSelectionPopup::AppleSignInTask(std::string appleUserId, std::string identityToken, std::string email,
                                            std::string fullName) {
    Json post{{"apple_user_id", appleUserId}, {"apple_login_state", SIGN_IN}};
    if (!identityToken.empty()) post.Set("identity_token", identityToken);
    if (!email.empty()) post.Set("email", email);
    if (!fullName.empty()) post.Set("full_name", fullName);
    co_await AppleSignInDao::Using(std::move(post));
    switch (AppleSignInDao::AppleRegistStatus()) {
        case AppleSignInDao::AppleStatusRegistError:
        case AppleSignInDao::AppleStatusRegistOtherError: Inform(Message::TransferFbError1Message); co_return;
        case AppleSignInDao::AppleStatusRegistComplete:
            Tarnix::TXPermanentData::SetData(PrefsDataKey::APPLE_SIGN_IN_HAVE_DONE, FLAG_ON);
            CommonPopupManager::ShowPopup(KestleConfig::POPUP_TRANSFER_FB_COMPLETE);
            co_return;
        default: co_return;  // already linked, or a status of no meaning here
    }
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
        popupType == TransferUnlockConfirmPopupType::UnlinkApple ? Message::AppleAccountName : "Facebook";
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
