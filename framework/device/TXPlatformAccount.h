// The phone's platform account service: signing in with the account that the phone is set up with, and telling whether
// an account that the reader's data is linked to still stands.
//
// A screen that uses it makes a manager of its own where the service is supported, and pumps it once a frame: each
// answer is handed over in the pump after it came, so a callback made with `Bind` lapses with its screen.
//
// The desktop has no such account. The settings may name a provider that stands in for it (`PLATFORM_ACCOUNT_API`),
// which tells of the accounts that data is linked to; without one the service is not supported. The stand-in shows no
// sign-in of its own, so each sign-in on the desktop ends with an error, and it never tells of revoked accounts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarnix::TXPlatformAccount {

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

/// The parts of a person's name, as the account holds them; any may be empty.
struct PersonName {
    std::string namePrefix, givenName, middleName, familyName, nameSuffix, nickname;
};

/// What a sign-in hands over. A quick sign-in may find a password that the phone keeps for the app in place of an
/// account: then only `userId` (the name the password is kept under) is set.
struct Credential {
    enum class Kind { PlatformAccount, SavedPassword };
    Kind kind = Kind::PlatformAccount;
    std::string userId;
    /// The proof of the sign-in for the app's server, as the service gave it; empty when it gave none.
    std::vector<std::uint8_t> identityToken;
    /// Given only at the first sign-in, and only when asked for; empty otherwise.
    std::string email;
    std::optional<PersonName> fullName;
};

/// What a sign-in asks the reader to share.
struct Scopes {
    bool fullName = false, email = false;
};

/// What the service gave as its reason when it failed.
using Error = std::string;

class Manager {
public:
    virtual ~Manager() = default;

    /// Hands over the answers that came since the last pump.
    virtual void Update() = 0;
    /// Shows the platform's sign-in, asking for what `scopes` names.
    virtual void SignIn(Scopes scopes, std::function<void(Credential)> done, std::function<void(Error)> failed) = 0;
    /// Signs in with a credential that the phone holds for the app, without asking.
    virtual void QuickSignIn(std::function<void(Credential)> done, std::function<void(Error)> failed) = 0;
    /// What the platform says of the account with this user id.
    virtual void GetCredentialState(std::string userId, std::function<void(CredentialState)> done,
                                    std::function<void(Error)> failed) = 0;
    /// Told, with the platform's notice, when the accounts that the app signed in with have been revoked.
    virtual void SetCredentialsRevoked(std::function<void(std::string notice)> revoked) = 0;
};

bool IsSupported();
/// A manager for one screen; none where the service is not supported.
std::unique_ptr<Manager> CreateManager();
/// Makes the service's managers with `source`, as a phone's own service would be reached, and has it supported while
/// it is set; none gives the platform's own again.
void SetSource(std::function<std::unique_ptr<Manager>()> source);

/// The name as a person reads it, in the usual style of the script it is written in: given name first, each part
/// set apart by a space, but family name first and run together for a name in Chinese, Japanese or Korean letters.
/// The nickname is not part of it. Empty when every part is.
std::string FormatFullName(const PersonName& name);

}  // namespace Tarnix::TXPlatformAccount
