// A platform account that a reader's data is linked to. The app offers no way to link one, but a link the reader has
// is told in the user block and can be undone. There is no platform here, so the service also stands in for its
// provider, which says whether the account still stands.
#include "sample/server/core/Envelope.h"
#include "sample/server/core/Feature.h"

namespace {

constexpr int kComplete = 1, kOtherError = 3;
constexpr int kSignOut = 0;

// The provider's word on an account: withdrawn once the reader linked to it has `platformAccount.revoked`.
Response TellCredentialState(Call& call) {
    const std::string userId = call.Param("user_id").Text();
    if (userId.empty()) return {.status = 400};
    const std::optional<Reader> owner = call.store.FindBy("platformAccount.id", userId);
    const char* state = !owner ? "not_found" : (*owner)["platformAccount"]["revoked"].Flag() ? "revoked" : "authorized";
    return JsonResponse(Object{{"state", state}});
}

// Every answer names the reader's names and the linked account's full name, as they stand after the call.
Object Verdict(Call& call, int status, const std::string& fullName) {
    return {{"apple_regist_status", status},
            {"new_last_name", call.reader["lastName"].Text()},
            {"new_first_name", call.reader["firstName"].Text()},
            {"full_name", fullName}};
}

// Unlinking is the reader's own business. Linking is not offered.
Object SignInOrOut(Call& call) {
    const std::string userId = call.Param("apple_user_id").Text();
    const int state = call.Param("apple_login_state").Int();
    Field link = call.reader["platformAccount"];
    const std::string fullName = link["fullName"].Text();
    if (state != kSignOut || link["id"].Text() != userId) return Verdict(call, kOtherError, fullName);
    link.Remove();
    return Verdict(call, kComplete, fullName);
}

void AddToUser(Call& call, Field user) {
    user["apple_user_id"] = call.reader["platformAccount"]["id"].Text("0");
    user["apple_user_email"] = call.reader["platformAccount"]["email"].Text();
}

const Feature kPlatformAccounts([](Routes& routes) {
    routes.Plain("/account_provider/credential_state.php", TellCredentialState, {.anyone = true});
    routes.Api("/api/post_apple_sign_in_api.php", SignInOrOut);
    routes.UserBlock(AddToUser);
});

}  // namespace
