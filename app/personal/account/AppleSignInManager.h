// Watches the platform account that the reader's data is linked to, and unlinks the data once the platform says the
// account was revoked or is unknown, or cannot say. A scene that offers the link holds one; it shows nothing.
#pragma once

#include <memory>
#include <string>

#include "framework/device/TXPlatformAccount.h"
#include "platform/core/Binder.h"
#include "platform/core/Task.h"

class AppleSignInManager : public Component {
public:
    static constexpr int SIGN_IN = 1, SIGN_OUT = 0;

    /// The one that the current scene holds, if any: looked for once, and kept for as long as it lives.
    static Ref<AppleSignInManager> Singleton();
    void CallAppleSignOutApi(std::string appleUserId);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnRevoked(const std::string& notice);
    void OnCredentialState(Tarnix::TXPlatformAccount::CredentialState state);
    void OnCredentialStateError(const std::string& error);
    /// Runs to its end after the scene has gone.
    static Task SignOut(std::string appleUserId);

    /// Absent where the service is not supported.
    std::unique_ptr<Tarnix::TXPlatformAccount::Manager> appleAuthManager;
    bool isAppleSignOutApiStart = false;
};
