#include "app/personal/account/AppleSignInManager.h"

#include "app/core/SessionData.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/account/AppleSignInDao.h"
#include "framework/Debug.h"
#include "framework/device/TXPlatformAccount.h"
#include "platform/core/Scene.h"

REGISTER_COMPONENT(AppleSignInManager);

using namespace SessionDataKey;
namespace Account = Tarnix::TXPlatformAccount;

namespace {

bool IsLinked(const std::string& appleUserId) {
    return !appleUserId.empty() && appleUserId != "0";
}

}  // namespace

AppleSignInManager* AppleSignInManager::Singleton() {
    return Scene::FindComponent<AppleSignInManager>();
}

void AppleSignInManager::OnStart() {
    SessionData::Set(APPLE_SIGN_IN_UNSUPPORT, !Account::IsSupported());
    if (!Account::IsSupported()) return;
    const std::string appleUserId = SessionData::Get(APPLE_USER_ID);
    if (IsLinked(appleUserId)) StartTask(AskCredentialState(appleUserId));
}

// A provider that cannot be asked has not withdrawn the account: only its own word unlinks the data.
Task AppleSignInManager::AskCredentialState(std::string appleUserId) {
    const std::optional<Account::CredentialState> state = co_await Account::GetCredentialState(appleUserId);
    if (!state) {
        Debug::LogWarning("Error while trying to get credential state " + appleUserId);
        co_return;
    }
    if (*state == Account::CredentialState::Revoked || *state == Account::CredentialState::NotFound) {
        isAppleSignOutApiStart = true;
    }
}

void AppleSignInManager::OnUpdate() {
    if (!std::exchange(isAppleSignOutApiStart, false)) return;
    const std::string appleUserId = SessionData::Get(APPLE_USER_ID);
    if (IsLinked(appleUserId)) CallAppleSignOutApi(appleUserId);
}

void AppleSignInManager::CallAppleSignOutApi(std::string appleUserId) {
    StartResidentTask(SignOut(std::move(appleUserId)));
}

Task AppleSignInManager::SignOut(std::string appleUserId) {
    AppleSignInDao::Reset();  // this call's own verdict, never one held from an earlier call
    if (!co_await AppleSignInDao::Using({{"apple_user_id", appleUserId}, {"apple_login_state", SIGN_OUT}})) co_return;
    if (AppleSignInDao::AppleRegistStatus() != AppleSignInDao::AppleStatusRegistComplete) co_return;
    SessionData::Set(APPLE_USER_ID, std::string("0"));
    SessionData::Set(APPLE_EMAIL, std::string());
}
