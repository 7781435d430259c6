// Registration, and moving an account to another device or bringing a deleted one back.
#include <algorithm>
#include <cctype>

#include "sample/server/core/Ciphers.h"
#include "sample/server/core/Feature.h"
#include "sample/server/core/Identity.h"

namespace {

constexpr int kRestoreByTransfer = 2;

Object Register(Call& call) {
    if (call.reader.id != 0) throw ApiError("This device is registered already.");
    Reader reader = call.store.Add(call.reader.Copy());
    reader["registeredAt"] = call.now;
    GiveUserIdSecret(reader);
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

// Several accounts may register one mail address, each with a password of its own, and a take-over by mail finds
// the one whose password it brings. So the register form never tells whether someone else uses an address: only that
// this very address and password belong to another account, which only one who knows the password can learn; and
// the checks are counted and slowed as wrong passwords are. The accounts of an address share one salt, so that one
// hash finds among them.
bool IsMailAddress(const std::string& mail) {
    return mail.find('@') != mail.npos;
}

std::vector<Reader> AccountsOf(Store& store, const std::string& mail) {
    return store.FindAllBy("transfer.mail", mail);
}

std::string SaltOfMail(Store& store, const std::string& mail) {
    for (const Reader& reader : AccountsOf(store, mail)) {
        if (reader["transfer"]["salt"].Exists()) return reader["transfer"]["salt"].Text();
    }
    return "";
}

// The salt for registering: the address's own, or a new one for an address that no account has a password for.
std::string SaltToRegister(Store& store, const View& params) {
    const std::string salt = SaltOfMail(store, params["mail_address"].Text());
    return salt.empty() ? RandomHex(32) : salt;
}

bool IsFree(Call& call);

Object RegisterTransferInfo(Call& call) {
    const std::string mail = call.Param("mail_address").Text();
    if (!IsMailAddress(mail)) throw ApiError("This mail address cannot be used.");
    Field transfer = call.reader["transfer"];
    const std::string password = call.params["password"].Text();
    const bool isNewPassword = call.params["transfer_check_flag"].Flag(true) && !password.empty();
    // Checked here too, not only by the form: two accounts with one address and one password would send a take-over
    // to the older of them. Counted as the form's check is, so that it guesses no password either.
    if (isNewPassword && !IsFree(call)) throw ApiError("This mail address cannot be used.");
    if (isNewPassword) {
        transfer["salt"] = call.passwordSalt;
        transfer["passwordHash"] = call.passwordHash;
    } else if (const std::string shared = SaltOfMail(call.store, mail);
               !shared.empty() && transfer["salt"].Exists() && transfer["salt"].Text() != shared) {
        // A password kept from another address was hashed with a salt that the new address's accounts do not share,
        // so no take-over could find it there. Dropped, it would leave the reader believing she can still move her
        // account: she is asked for it instead, and nothing changes.
        throw ApiError("Please enter your password again to register this mail address.");
    }
    transfer["mail"] = mail;
    transfer["newsletter"] = call.params["mag_reg_flag"].Int();
    return {};
}

// Wrong passwords are counted for the mail address or code tried and for the device trying, known or not. After a few,
// each further attempt must wait, longer each time.
constexpr int kFreeAttempts = 5, kFirstWait = 30, kLongestWait = 3600;

std::string AttemptKey(const View& params) {
    const std::string code = params["private_code"].Text();
    return Sha256(code.empty() ? "mail:" + params["mail_address"].Text() : "code:" + code).substr(0, 24);
}

// Take-overs and the register form's checks are counted apart, so that checking one's own address costs no
// take-over.
constexpr char kTakeOvers[] = "transferAttempts";
constexpr char kChecks[] = "transferChecks";

std::vector<Field> AttemptRecords(Store& store, const View& params, const Reader* reader, const char* kind) {
    std::vector<Field> records{store.Shared()[kind][AttemptKey(params)]};
    if (reader && reader->id != 0) records.push_back((*reader)[kind]);
    return records;
}

std::vector<Field> AttemptRecords(Call& call, const char* kind) {
    return AttemptRecords(call.store, call.params, &call.reader, kind);
}

bool IsThrottled(Store& store, const View& params, const Reader* reader, int64_t now, const char* kind) {
    return std::ranges::any_of(AttemptRecords(store, params, reader, kind),
                               [&](const Field& record) { return now < record["until"].Int(); });
}

template <const char* kind>
bool IsThrottledBeforeHashing(Store& store, const View& params, const std::optional<Reader>& reader, int64_t now) {
    return IsThrottled(store, params, reader ? &*reader : nullptr, now, kind);
}

// The restore looks the account up by password only when it is moved in by mail or code.
bool IsRestoreThrottled(Store& store, const View& params, const std::optional<Reader>& reader, int64_t now);

void CheckNotThrottled(Call& call, const char* kind = kTakeOvers) {
    if (call.isHashRefused || IsThrottled(call.store, call.params, &call.reader, call.now, kind)) {
        throw ApiError("Too many attempts. Please wait a while and try again.");
    }
}

// A right password clears the counts, but not that of an address that several accounts share: the wrong ones before
// it may have been guesses at another account's password, which one's own would otherwise let go on for ever.
void CountAttempt(Call& call, bool isRight, const char* kind = kTakeOvers) {
    const bool keepsShared = isRight && call.params["private_code"].Text().empty() &&
                             AccountsOf(call.store, call.params["mail_address"].Text()).size() > 1;
    std::vector<Field> records = AttemptRecords(call, kind);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Field& record = records[i];
        if (isRight) {
            // The first is the address's or the code's, shared by every device.
            if (i > 0 || !keepsShared) record.Remove();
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

// An account that is not known is hashed all the same, so the time of the answer tells nothing.
std::string SaltOf(Store& store, const View& params) {
    const std::string code = params["private_code"].Text();
    std::string salt;
    if (!code.empty()) {
        const std::optional<Reader> reader = store.FindBy("transfer.code", code);
        if (reader) salt = (*reader)["transfer"]["salt"].Text();
    } else {
        salt = SaltOfMail(store, params["mail_address"].Text());
    }
    return salt.empty() ? std::string(32, '0') : salt;
}

bool HasPassword(const Reader& reader, const Call& call) {
    const View hash = reader["transfer"]["passwordHash"];
    return hash.Exists() && !call.passwordHash.empty() && call.passwordHash == hash.Text();
}

// The account that the call names by private code, or by mail address among those that share it, whose password the
// call brings. The password came hashed with that account's salt (`saltFor` of the route).
std::optional<Reader> Holder(Call& call) {
    const std::string code = call.params["private_code"].Text();
    if (!code.empty()) {
        std::optional<Reader> reader = call.store.FindBy("transfer.code", code);
        return reader && HasPassword(*reader, call) ? reader : std::nullopt;
    }
    for (const Reader& reader : AccountsOf(call.store, call.params["mail_address"].Text())) {
        if (HasPassword(reader, call)) return reader;
    }
    return std::nullopt;
}

std::optional<Reader> SignIn(Call& call) {
    CheckNotThrottled(call);
    std::optional<Reader> reader = Holder(call);
    CountAttempt(call, reader.has_value());
    return reader;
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

bool IsRestoreThrottled(Store& store, const View& params, const std::optional<Reader>& reader, int64_t now) {
    return params["restore_type"].Int() == kRestoreByTransfer &&
           IsThrottledBeforeHashing<kTakeOvers>(store, params, reader, now);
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

// Free unless another account has registered this very address with this very password.
bool IsFree(Call& call) {
    if (!IsMailAddress(call.params["mail_address"].Text())) return false;
    CheckNotThrottled(call, kChecks);
    const std::optional<Reader> holder = Holder(call);
    CountAttempt(call, false, kChecks);
    return !holder || holder->id == call.reader.id;
}

Object CheckTransferInfo(Call& call) {
    return {{"is_valid_private_code", call.params["private_code"].Text().empty()},
            {"is_valid_password", IsValidPassword(call.params["password"].Text())},
            {"is_valid_mail_address", IsFree(call)}};
}

void AddToUser(Call& call, Field user) {
    user["password_regist_flag"] = call.reader["transfer"]["passwordHash"].Exists();
    // A phone's vendor id may change under an account; a desktop has none, so it never differs.
    user["idfv_difference_flag"] = 0;
}

const Feature kAccount([](Routes& routes) {
    routes.Api("/user_registration_api.php", Register, {.anyone = true, .quiet = true});
    routes.Api("/device_registration_api.php", Acknowledge, {.quiet = true});
    routes.Api("/ad_registration_api.php", Acknowledge, {.quiet = true});
    const auto takeOvers = IsThrottledBeforeHashing<kTakeOvers>;
    const auto checks = IsThrottledBeforeHashing<kChecks>;
    routes.Api("/user_transfer_api.php", Transfer,
               {.anyone = true, .quiet = true, .saltFor = SaltOf, .isThrottled = takeOvers});
    routes.Api("/api/get_user_transfer_status_api.php", GetTransferStatus);
    routes.Api("/api/check_user_transfer_info_api.php", CheckTransferInfo, {.saltFor = SaltOf, .isThrottled = checks});
    routes.Api("/api/user_transfer_info_register_api.php", RegisterTransferInfo,
               {.saltFor = SaltToRegister, .isThrottled = checks});
    routes.Api("/api/get_user_restore_info_api.php", GetRestoreInfo,
               {.anyone = true, .quiet = true, .saltFor = SaltOf, .isThrottled = IsRestoreThrottled});
    routes.Api("/api/user_restore_api.php", Restore,
               {.anyone = true, .quiet = true, .saltFor = SaltOf, .isThrottled = IsRestoreThrottled});
    routes.UserBlock(AddToUser);
});

}  // namespace
