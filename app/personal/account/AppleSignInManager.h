// Watches the platform account that the reader's data is linked to, and unlinks the data once the provider says the
// account was withdrawn. A scene that offers the link holds one; it shows nothing.
#pragma once

#include <string>

#include "platform/core/Binder.h"
#include "platform/core/Task.h"

class AppleSignInManager : public Component {
public:
    static constexpr int SIGN_IN = 1, SIGN_OUT = 0;

    /// The one that the current scene holds, if any.
    static AppleSignInManager* Singleton();
    void CallAppleSignOutApi(std::string appleUserId);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Task AskCredentialState(std::string appleUserId);
    /// Runs to its end after the scene has gone.
    static Task SignOut(std::string appleUserId);

    bool isAppleSignOutApiStart = false;
};
