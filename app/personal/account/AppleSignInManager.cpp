/*
 * Keeps the stored link to a platform account in step with what the platform says of that account.
 * At the start it asks for the account's state, and from then on it listens for a revocation; the
 * callbacks do no more than raise isAppleSignOutApiStart. OnUpdate drives the platform's manager,
 * lowers the flag and starts the request, and SignOut clears the stored account only once the
 * server has confirmed.
 */
#include "app/personal/account/AppleSignInManager.h"

#include "app/core/SessionData.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/account/AppleSignInDao.h"
#include "framework/Debug.h"
#include "platform/core/Scene.h"

REGISTER_COMPONENT(AppleSignInManager);

using namespace SessionDataKey;
namespace Account = Tarnix::TXPlatformAccount;

namespace {

// Both an empty id and "0" count as no account; "0" is what SignOut stores after unlinking.
bool IsLinked(const std::string& appleUserId) {
    return !appleUserId.empty() && appleUserId != "0";
}

}  // namespace

Ref<AppleSignInManager> AppleSignInManager::Singleton() {
    return Scene::Single<AppleSignInManager>();
}

void AppleSignInManager::OnStart() {
    if (Account::IsSupported()) appleAuthManager = Account::CreateManager();
    // One test covers an unsupported service and a manager that could not be made. Nothing is
    // watched then, and OnUpdate has no manager to drive.
    if (!appleAuthManager) {
        SessionData::Set(APPLE_SIGN_IN_UNSUPPORT, true);
        return;
    }
    SessionData::Set(APPLE_SIGN_IN_UNSUPPORT, false);
    appleAuthManager->SetCredentialsRevoked(Bind(&AppleSignInManager::OnRevoked));
    const std::string appleUserId = SessionData::Get(APPLE_USER_ID);
    if (IsLinked(appleUserId)) {
        appleAuthManager->GetCredentialState(appleUserId, Bind(&AppleSignInManager::OnCredentialState),
                                             Bind(&AppleSignInManager::OnCredentialStateError));
    }
}

void AppleSignInManager::OnRevoked(const std::string& notice) {
    Debug::Log("Received revoked callback " + notice);
    isAppleSignOutApiStart = true;
}

void AppleSignInManager::OnCredentialState(Account::CredentialState state) {
    if (state == Account::CredentialState::Revoked || state == Account::CredentialState::NotFound) {
        isAppleSignOutApiStart = true;
    }
}

// A platform that cannot tell of the account is taken to have revoked it.
void AppleSignInManager::OnCredentialStateError(const std::string& error) {
    Debug::LogWarning("Error while trying to get credential state " + error);
    isAppleSignOutApiStart = true;
}

void AppleSignInManager::OnUpdate() {
    // Comes before the flag is read, so that a callback run inside this call is acted on in the
    // same update.
    if (appleAuthManager) appleAuthManager->Update();
    // Reads and lowers the flag in one step: several notices between two updates lead to one
    // request, and the next update does not send it again.
    if (!std::exchange(isAppleSignOutApiStart, false)) return;
    const std::string appleUserId = SessionData::Get(APPLE_USER_ID);
    if (IsLinked(appleUserId)) CallAppleSignOutApi(appleUserId);
}

void AppleSignInManager::CallAppleSignOutApi(std::string appleUserId) {
    StartResidentTask(SignOut(std::move(appleUserId)));
}

// Static and given its own copy of the id, so it touches no member of a component that may be gone
// by the time the reply arrives.
Task AppleSignInManager::SignOut(std::string appleUserId) {
    AppleSignInDao::Reset();  // this call's own verdict, never one held from an earlier call
    if (!co_await AppleSignInDao::Using({{"apple_user_id", appleUserId}, {"apple_login_state", SIGN_OUT}})) co_return;
    // Only status 1 clears the link; with 0, 2 or 3 the stored account stays as it is.
    if (AppleSignInDao::AppleRegistStatus() != AppleSignInDao::AppleStatusRegistComplete) co_return;
    SessionData::Set(APPLE_USER_ID, std::string("0"));
    SessionData::Set(APPLE_EMAIL, std::string());
}
