// Registration, and moving an account to another device or bringing a deleted one back.
#include <algorithm>
#include <cctype>

#include "sample/server/core/Ciphers.h"
#include "sample/server/core/Feature.h"
#include "sample/server/core/Identity.h"
#include "sample/server/features/PlatformAccounts.h"

namespace {

constexpr int kRestoreByTransfer = 2;

Object Register(Call& call) {
    if (call.reader.id != 0) throw ApiError("This device is registered already.");
    Reader reader = call.store.Add(call.reader.Copy());
    reader["registeredAt"] = call.now;
    reader["transfer"]["code"] = RandomHex(12);
    return IssueIdentity(call, reader);
}

Object GetTransferStatus(Call& call) {
    Field transfer = call.reader["transfer"];
    return {{"private_code", transfer["code"].Text()},
            {"is_registered", transfer["mail"].Exists()},
            {"mail_address", transfer["mail"].Text()},
            {"mag_reg_flag", transfer["newsletter"].Int()}};
}

bool IsMailFree(Call& call) {
    std::string mail = call.params["mail_address"].Text();
    std::optional<Reader> owner = call.store.FindBy("transfer.mail", mail);
    return mail.find('@') != mail.npos && (!owner || owner->id == call.reader.id);
}

Object RegisterTransferInfo(Call& call) {
    if (!IsMailFree(call)) throw ApiError("This mail address cannot be used.");
    Field transfer = call.reader["transfer"];
    transfer["mail"] = call.Param("mail_address").Text();
    transfer["newsletter"] = call.params["mag_reg_flag"].Int();
    std::string password = call.params["password"].Text();
    if (call.params["transfer_check_flag"].Flag(true) && !password.empty()) {
        transfer["salt"] = call.passwordSalt;
        transfer["passwordHash"] = call.passwordHash;
    }
    return {};
}

// Wrong passwords are counted for the mail address or code tried and for the device trying, known or not. After a few,
// each further attempt must wait, longer each time.
constexpr int kFreeAttempts = 5, kFirstWait = 30, kLongestWait = 3600;

std::string AttemptKey(const Call& call) {
    const std::string code = call.params["private_code"].Text();
    return Sha256(code.empty() ? "mail:" + call.params["mail_address"].Text() : "code:" + code).substr(0, 24);
}

std::vector<Field> AttemptRecords(Call& call) {
    std::vector<Field> records{call.store.Shared()["transferAttempts"][AttemptKey(call)]};
    if (call.reader.id != 0) records.push_back(call.reader["transferAttempts"]);
    return records;
}

void CheckNotThrottled(Call& call) {
    for (const Field& record : AttemptRecords(call)) {
        if (call.now < record["until"].Int()) throw ApiError("Too many attempts. Please wait a while and try again.");
    }
}

void CountAttempt(Call& call, bool isRight) {
    for (Field record : AttemptRecords(call)) {
        if (isRight) {
            record.Remove();
            continue;
        }
        const int failures = record["failures"].Int() + 1;
        record["failures"] = failures;
        if (failures >= kFreeAttempts) {
            const int wait = std::min(kLongestWait, kFirstWait << std::min(failures - kFreeAttempts, 10));
            record["until"] = call.now + wait;
        }
    }
}

std::string NewSalt(Store&, const View&) {
    return RandomHex(32);
}

std::optional<Reader> NamedAccount(Store& store, const View& params) {
    const std::string code = params["private_code"].Text();
    return code.empty() ? store.FindBy("transfer.mail", params["mail_address"].Text())
                        : store.FindBy("transfer.code", code);
}

// An account that is not known is hashed all the same, so the time of the answer tells nothing.
std::string SaltOf(Store& store, const View& params) {
    const std::optional<Reader> reader = NamedAccount(store, params);
    const std::string salt = reader ? (*reader)["transfer"]["salt"].Text() : "";
    return salt.empty() ? std::string(32, '0') : salt;
}

// The account that the call names by private code or mail address, if the password is right. The password came
// hashed with that account's salt (`saltFor` of the route).
std::optional<Reader> SignIn(Call& call) {
    CheckNotThrottled(call);
    std::optional<Reader> reader = NamedAccount(call.store, call.params);
    const bool isRight = reader && (*reader)["transfer"]["passwordHash"].Exists() && !call.passwordHash.empty() &&
                         call.passwordHash == (*reader)["transfer"]["passwordHash"].Text();
    CountAttempt(call, isRight);
    return isRight ? reader : std::nullopt;
}

// A platform account that is linked to a reader takes that reader over, as a mail address and password do.
std::optional<Reader> SignInWithPlatformAccount(Call& call) {
    const std::string userId = call.params["apple_user_id"].Text();
    if (!IsGenuinePlatformCredential(call, userId, call.params["identity_token"].Text())) return std::nullopt;
    return call.store.FindBy("platformAccount.id", userId);
}

Object Refusal(const std::string& message) {
    return {{"status", false}, {"error_flag", 1}, {"error_message", message}};
}

Object TakeOver(Call& call, const Reader& reader) {
    if (reader["deleted"].Flag()) {
        return {{"status", false}, {"user_delete_flag", 1}, {"private_code", reader["transfer"]["code"].Text()}};
    }
    Object identity = IssueIdentity(call, reader);
    identity["status"] = true;
    return identity;
}

Object Transfer(Call& call) {
    if (call.params["apple_user_id"].Exists()) {
        std::optional<Reader> reader = SignInWithPlatformAccount(call);
        return reader ? TakeOver(call, *reader) : Refusal("This account cannot be used.");
    }
    try {
        std::optional<Reader> reader = SignIn(call);
        return reader ? TakeOver(call, *reader) : Refusal("The mail address or the password is wrong.");
    } catch (const ApiError& error) {
        return Refusal(error.what());
    }
}

std::optional<Reader> AccountToRestore(Call& call) {
    if (call.Param("restore_type").Int() == kRestoreByTransfer) return SignIn(call);
    return call.store.Find(call.reader.id);
}

Object GetRestoreInfo(Call& call) {
    std::optional<Reader> reader = AccountToRestore(call);
    if (!reader) throw ApiError("The account could not be found.");
    return {{"nickname", (*reader)["nickname"].Text()},
            {"last_name", (*reader)["lastName"].Text()},
            {"first_name", (*reader)["firstName"].Text()}};
}

Object Restore(Call& call) {
    std::optional<Reader> reader = AccountToRestore(call);
    if (reader) (*reader)["deleted"].Remove();
    return {{"restore_result", reader ? 1 : 0}};
}

bool IsValidPassword(const std::string& password) {
    return password.size() >= 6 && password.size() <= 24 &&
           std::ranges::all_of(password, [](unsigned char c) { return std::isalnum(c) != 0; });
}

Object CheckTransferInfo(Call& call) {
    return {{"is_valid_private_code", call.params["private_code"].Text().empty()},
            {"is_valid_password", IsValidPassword(call.params["password"].Text())},
            {"is_valid_mail_address", IsMailFree(call)}};
}

void AddToUser(Call& call, Field user) {
    user["password_regist_flag"] = call.reader["transfer"]["passwordHash"].Exists();
}

const Feature kAccount([](Routes& routes) {
    routes.Api("/user_registration_api.php", Register, {.anyone = true, .quiet = true});
    routes.Api("/device_registration_api.php", Acknowledge, {.quiet = true});
    routes.Api("/ad_registration_api.php", Acknowledge, {.quiet = true});
    routes.Api("/user_transfer_api.php", Transfer, {.anyone = true, .quiet = true, .saltFor = SaltOf});
    routes.Api("/api/get_user_transfer_status_api.php", GetTransferStatus);
    routes.Api("/api/check_user_transfer_info_api.php", CheckTransferInfo);
    routes.Api("/api/user_transfer_info_register_api.php", RegisterTransferInfo, {.saltFor = NewSalt});
    routes.Api("/api/get_user_restore_info_api.php", GetRestoreInfo,
               {.anyone = true, .quiet = true, .saltFor = SaltOf});
    routes.Api("/api/user_restore_api.php", Restore, {.anyone = true, .quiet = true, .saltFor = SaltOf});
    routes.UserBlock(AddToUser);
});

}  // namespace
