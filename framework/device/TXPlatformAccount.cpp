#include "framework/device/TXPlatformAccount.h"

#include "framework/api/TXHttpWebRequest.h"
#include "platform/io/Settings.h"

namespace Tarnix::TXPlatformAccount {
namespace {

constexpr char kProviderSetting[] = "PLATFORM_ACCOUNT_API";

TaskOf<std::optional<Json>> Ask(std::string page, Json query) {
    TXHttpWebRequest request(Settings::Text(kProviderSetting) + page, {}, std::move(query));
    const ApiResponseInfo response = co_await request.PlainConnectStartAsync();
    if (!response.result || !response.data.IsString()) co_return std::nullopt;
    co_return Json::TryParse(response.data.AsString());
}

}  // namespace

bool IsSupported() {
    return Settings::Has(kProviderSetting) && !Settings::Text(kProviderSetting).empty();
}

TaskOf<std::optional<CredentialState>> GetCredentialState(std::string userId) {
    if (!IsSupported()) co_return std::nullopt;
    const std::optional<Json> answer = co_await Ask("/credential_state.php", {{"user_id", userId}});
    if (!answer || !answer->IsObject() || !(*answer)["state"].IsString()) co_return std::nullopt;
    const std::string state = (*answer)["state"].AsString();
    if (state == "revoked") co_return CredentialState::Revoked;
    if (state == "authorized") co_return CredentialState::Authorized;
    if (state == "not_found") co_return CredentialState::NotFound;
    if (state == "transferred") co_return CredentialState::Transferred;
    co_return std::nullopt;
}

}  // namespace Tarnix::TXPlatformAccount
