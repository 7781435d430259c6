// A platform account links a reader's data to an account that outlives the device. There is no platform here, so the
// service also stands in for its provider: it hands out a credential for a desktop account name, and checks the token
// that comes back with a link or a take-over.
#include "sample/server/features/PlatformAccounts.h"

#include "sample/server/core/Ciphers.h"
#include "sample/server/core/Envelope.h"
#include "sample/server/core/Feature.h"

namespace {

constexpr int kError = 0, kComplete = 1, kAlready = 2, kOtherError = 3;
constexpr int kSignOut = 0, kSignIn = 1;

std::string Secret(Call& call) {
    Field secret = call.store.Shared()["platformAccountSecret"];
    if (!secret.Exists()) secret = RandomHex(32);
    return secret.Text();
}

std::string TokenFor(Call& call, const std::string& userId) {
    return Sha256(Secret(call) + ":" + userId);
}

Response GiveCredential(Call& call) {
    const std::string account = call.Param("account").Text();
    if (account.empty()) return {.status = 400};
    const std::string userId = "pa." + Sha256(Secret(call) + ":account:" + account).substr(0, 20);
    return JsonResponse(Object{{"user_id", userId},
                               {"identity_token", TokenFor(call, userId)},
                               {"email", account + "@accounts.example"},
                               {"full_name", ""}});
}

// The provider's word on an account: withdrawn once the reader linked to it has `platformAccount.revoked`.
Response TellCredentialState(Call& call) {
    const std::string userId = call.Param("user_id").Text();
    if (userId.empty()) return {.status = 400};
    const std::optional<Reader> owner = call.store.FindBy("platformAccount.id", userId);
    const char* state = !owner ? "not_found" : (*owner)["platformAccount"]["revoked"].Flag() ? "revoked" : "authorized";
    return JsonResponse(Object{{"state", state}});
}

std::optional<Reader> LinkedReader(Call& call, const std::string& userId) {
    std::optional<Reader> owner = call.store.FindBy("platformAccount.id", userId);
    if (owner && (*owner)["deleted"].Flag()) return std::nullopt;
    return owner;
}

Object SignInOrOut(Call& call) {
    const std::string userId = call.Param("apple_user_id").Text();
    const int state = call.Param("apple_login_state").Int();
    Field link = call.reader["platformAccount"];
    // Unlinking is the reader's own business; linking needs the provider's word.
    if (state == kSignOut) {
        if (link["id"].Text() != userId) return {{"apple_regist_status", kOtherError}};
        link.Remove();
        return {{"apple_regist_status", kComplete}};
    }
    if (state != kSignIn) return {{"apple_regist_status", kOtherError}};
    if (!IsGenuinePlatformCredential(call, userId, call.params["identity_token"].Text())) {
        return {{"apple_regist_status", kError}};
    }
    const std::optional<Reader> owner = LinkedReader(call, userId);
    if (owner && owner->id != call.reader.id) return {{"apple_regist_status", kAlready}};
    if (link["id"].Exists() && link["id"].Text() != userId) return {{"apple_regist_status", kOtherError}};
    link["id"] = userId;
    if (call.params["email"].Exists()) link["email"] = call.params["email"].Text();
    return {{"apple_regist_status", kComplete},
            {"new_last_name", call.reader["lastName"].Text()},
            {"new_first_name", call.reader["firstName"].Text()},
            {"full_name", call.params["full_name"].Text()}};
}

void AddToUser(Call& call, Field user) {
    user["apple_user_id"] = call.reader["platformAccount"]["id"].Text("0");
    user["apple_user_email"] = call.reader["platformAccount"]["email"].Text();
}

const Feature kPlatformAccounts([](Routes& routes) {
    routes.Plain("/account_provider/sign_in.php", GiveCredential, {.anyone = true});
    routes.Plain("/account_provider/credential_state.php", TellCredentialState, {.anyone = true});
    routes.Api("/api/post_apple_sign_in_api.php", SignInOrOut);
    routes.UserBlock(AddToUser);
});

}  // namespace

bool IsGenuinePlatformCredential(Call& call, const std::string& userId, const std::string& token) {
    return !userId.empty() && !token.empty() && token == TokenFor(call, userId);
}
