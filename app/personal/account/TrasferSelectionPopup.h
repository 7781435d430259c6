// How to move the account: by mail address and password. Linking the data to a platform account is not offered; a
// link the account already has can be undone here.
//
//     CommonPopupManager::ShowPopup<TrasferSelectionPopup>(KestleConfig::POPUP_TRANSFER_SELECTION, close).ShowPopup();
#pragma once

#include "app/personal/PersonalPaths.h"
#include "platform/core/Binder.h"
#include "platform/core/Task.h"

class TrasferSelectionPopup : public Component {
public:
    static constexpr int SIGN_IN = 1, SIGN_OUT = 0;

    static void Describe(Binder<TrasferSelectionPopup>& bind);

    void ShowPopup();
    void OnTransferButton();
    void OnCloseButton();
    /// The sign-in with a platform account is not offered: its button stays hidden and does nothing.
    void OnSignInWithAppleButton() {}
    void OnAppleSignOutButton();

protected:
    void OnCreate() override;
    void OnDestroy() override;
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
