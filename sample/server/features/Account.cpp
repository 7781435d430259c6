// Registration, and moving an account to another device or bringing a deleted one back.
#include "sample/server/core/Ciphers.h"
#include "sample/server/core/Feature.h"
#include "sample/server/core/Identity.h"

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
        transfer["salt"] = RandomHex(32);
        transfer["passwordHash"] = HashPassword(password, transfer["salt"].Text());
    }
    return {};
}

// The account that the call names by private code or mail address, if the password is right.
std::optional<Reader> SignIn(Call& call) {
    std::string code = call.params["private_code"].Text();
    std::optional<Reader> reader = code.empty() ? call.store.FindBy("transfer.mail", call.params["mail_address"].Text())
                                                : call.store.FindBy("transfer.code", code);
    if (!reader) return std::nullopt;
    Field transfer = (*reader)["transfer"];
    std::string hash = HashPassword(call.params["password"].Text(), transfer["salt"].Text());
    return hash == transfer["passwordHash"].Text() ? reader : std::nullopt;
}

Object Transfer(Call& call) {
    std::optional<Reader> reader = SignIn(call);
    if (!reader) {
        return {{"status", false}, {"error_flag", 1}, {"error_message", "The mail address or the password is wrong."}};
    }
    if ((*reader)["deleted"].Flag()) {
        return {{"status", false}, {"user_delete_flag", 1}, {"private_code", (*reader)["transfer"]["code"].Text()}};
    }
    Object identity = IssueIdentity(call, *reader);
    identity["status"] = true;
    return identity;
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

void AddToUser(Call& call, Field user) {
    user["password_regist_flag"] = call.reader["transfer"]["passwordHash"].Exists();
}

const Feature kAccount([](Routes& routes) {
    routes.Api("/user_registration_api.php", Register, {.anyone = true, .quiet = true});
    routes.Api("/device_registration_api.php", Acknowledge, {.quiet = true});
    routes.Api("/ad_registration_api.php", Acknowledge, {.quiet = true});
    routes.Api("/user_transfer_api.php", Transfer, {.anyone = true, .quiet = true});
    routes.Api("/api/get_user_transfer_status_api.php", GetTransferStatus);
    routes.Api("/api/user_transfer_info_register_api.php", RegisterTransferInfo);
    routes.Api("/api/get_user_restore_info_api.php", GetRestoreInfo, {.anyone = true, .quiet = true});
    routes.Api("/api/user_restore_api.php", Restore, {.anyone = true, .quiet = true});
    routes.UserBlock(AddToUser);
});

}  // namespace
