// How to move the account: by mail address and password, or by linking it to a platform account, which can also be
// unlinked here.
//
//     CommonPopupManager::ShowPopup<TrasferSelectionPopup>(KestleConfig::POPUP_TRANSFER_SELECTION, close).ShowPopup();
#pragma once

#include "app/personal/PersonalPaths.h"
#include "framework/device/TXPlatformAccount.h"
#include "platform/core/Binder.h"
#include "platform/core/Task.h"

class TrasferSelectionPopup : public Component {
public:
    static constexpr int SIGN_IN = 1, SIGN_OUT = 0;

    static void Describe(Binder<TrasferSelectionPopup>& bind);

    void ShowPopup();
    void OnTransferButton();
    void OnCloseButton();
    Task OnSignInWithAppleButton();
    void OnAppleSignOutButton();

    /// Links the data to the account of the credential; where that account holds other data, offers to take it over.
    /// It runs on after the popup has gone.
    static Task AppleSignInTask(std::string appleUserId, std::string identityToken, std::string email,
                                std::string fullName);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void SetupAppleSignInData(const Tarnix::TXPlatformAccount::Credential& credential);
    void CallAppleSignInApi();
    static Task TakeOver(std::string appleUserId, std::string identityToken);

    std::string appleUserId, identityToken, email, fullName;
    bool isAppleSignInApiStart = false;
    bool isBusy_ = false;
};

/// Tells that the data is now linked to the platform account.
class TransferFbCompletePopup : public Component {
public:
    static void Describe(Binder<TransferFbCompletePopup>& bind);
    void OnCloseButton();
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
