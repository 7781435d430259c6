// The phone's platform account service, for linking the reader's data to an account that outlives the device. The
// desktop has none: the settings may name a provider that stands in for it (`PLATFORM_ACCOUNT_API`), which knows the
// desktop's user by name. Without one the service is not supported.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Task.h"

namespace Tarnix::TXPlatformAccount {

struct Credential {
    std::string userId;
    std::string identityToken;
    std::string email;
    std::string fullName;
};

bool IsSupported();
/// Asks for the full name and the mail address. Nothing when the provider declines or cannot be reached.
TaskOf<std::optional<Credential>> SignIn();
/// The credential given before, without asking; nothing when there is none.
TaskOf<std::optional<Credential>> QuickSignIn();

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
/// What the provider says of an account it gave a credential for. Nothing when it cannot be asked, or gives no answer
/// of these.
TaskOf<std::optional<CredentialState>> GetCredentialState(std::string userId);

}  // namespace Tarnix::TXPlatformAccount
