// The phone's platform account service, which tells whether an account that the reader's data is linked to still
// stands. The desktop has none: the settings may name a provider that stands in for it (`PLATFORM_ACCOUNT_API`).
// Without one the service is not supported.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Task.h"

namespace Tarnix::TXPlatformAccount {

bool IsSupported();

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
/// What the provider says of an account it gave a credential for. Nothing when it cannot be asked, or gives no answer
/// of these.
TaskOf<std::optional<CredentialState>> GetCredentialState(std::string userId);

}  // namespace Tarnix::TXPlatformAccount
