// How to move the account: by mail address and password. Linking the data to a platform account is not offered: its
// button stays hidden, and its steps run only when the platform's service hands over a credential. A link the account
// already has can be undone here.
//
//     CommonPopupManager::ShowPopup<TrasferSelectionPopup>(KestleConfig::POPUP_TRANSFER_SELECTION, close).ShowPopup();
#pragma once

#include <memory>
#include <string>

#include "app/personal/PersonalPaths.h"
#include "framework/device/TXPlatformAccount.h"
#include "platform/core/Binder.h"
#include "platform/core/Task.h"

class TrasferSelectionPopup : public Component {
public:
    static constexpr int SIGN_IN = 1, SIGN_OUT = 0;
    static constexpr char APPLE_SIGN_IN_TARGET_OS_VERSION[] = "13.0";
    static constexpr char FLAG_ON[] = "1", FLAG_OFF[] = "0";

    static void Describe(Binder<TrasferSelectionPopup>& bind);

    void ShowPopup();
    void OnTransferButton();
    void OnCloseButton();
    /// The sign-in with a platform account is not offered: its button stays hidden and does nothing.
    void OnSignInWithAppleButton() {}
    void OnAppleSignOutButton();

    // Linking the data to a platform account, step by step: a credential from either sign-in is kept, and the next
    // frame closes the screen and links the data to its account.

    /// Asks the platform's sign-in for the full name and the mail address.
    void SignInWithApple();
    /// After 0.3 s, has the next frame try a quick sign-in.
    Task QuickLoginCheck();
    void AttemptQuickLogin();
    void SetupAppleSignInData(const Tarnix::TXPlatformAccount::Credential& credential);
    void CallAppleSignInApi();
    /// Runs to its end after the screen has gone. The identity token is the sign-in's proof for the server.
    static Task AppleSignInTask(std::string appleUserId, std::string identityToken, std::string email,
                                std::string fullName);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    /// Absent where the platform's service is not supported.
    std::unique_ptr<Tarnix::TXPlatformAccount::Manager> appleAuthManager;
    std::string appleUserId, identityToken, email, fullName;
    bool isAppleSignInApiStart = false;
    bool isQuickLoginStart = false;
};

/// Asks before unlinking the platform account from the data.
class TransferUnlinkConfirmPopup : public Component {
public:
    enum class TransferUnlockConfirmPopupType { UnlinkFacebook = 0, UnlinkApple = 1 };

    static void Describe(Binder<TransferUnlinkConfirmPopup>& bind);

    void ShowPopup(TransferUnlockConfirmPopupType popupType);
    void AppleSignOut();
    void OnCloseButton();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Task SignOut(std::string appleUserId);
};
