#include "sample/server/core/Identity.h"

#include <charconv>

#include "sample/server/core/Ciphers.h"

Object IssueIdentity(Call& call, const Reader& reader) {
    Field identity = reader["identity"];
    // The key outlives a transfer, or the former device could not be told about it.
    if (!identity["key"].Exists()) identity["key"] = RandomHex(32);
    if (identity["tokenHash"].Exists()) identity["formerTokenHashes"].Add(identity["tokenHash"].Copy());
    std::string token = RandomHex(40);
    identity["tokenHash"] = Sha256(token);
    reader["transferred"].Remove();
    call.store.Shared()["latestReader"] = reader.id;
    return {{"zimvo_uid", UserId(call.site, reader)}, {"install_token", token}, {"secret_key", BodyKey(reader)}};
}

// A reader's user id, which readers pass on as their support id, is the scrambled number of the account, which the
// app reads back. Since the scrambler ships with the app, the number of an account made now begins with random
// digits, so that no one finds accounts by counting; those made before have none, and keep the ids they have.
constexpr size_t kSecretDigits = 11;

void GiveUserIdSecret(const Reader& reader) {
    Field secret = reader["identity"]["secret"];
    if (!secret.Exists()) secret = RandomDigits(kSecretDigits);
}

std::string UserId(const Site& site, const Reader& reader) {
    return Scramble(reader["identity"]["secret"].Text() + std::to_string(reader.id), site.Alphabet());
}

std::optional<Reader> FindByUserId(const Site& site, Store& store, std::string_view userId) {
    const std::string digits = Unscramble(userId, site.Alphabet()).value_or("");
    const size_t secretLength = digits.size() > kSecretDigits ? kSecretDigits : 0;
    const std::string_view number = std::string_view(digits).substr(secretLength);
    int id = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    std::optional<Reader> reader = store.Find(id);
    if (!reader || (*reader)["identity"]["secret"].Text() != digits.substr(0, secretLength)) return std::nullopt;
    return reader;
}

std::string BodyKey(const Reader& reader) {
    return reader["identity"]["key"].Text();
}

void CheckToken(const Reader& reader, std::string_view token) {
    std::string hash = Sha256(token);
    if (reader["identity"]["formerTokenHashes"].Contains(Json(hash)) || reader["transferred"].Flag()) {
        throw ApiError("This account has moved to another device.", ApiError::kTransferred);
    }
    if (hash != reader["identity"]["tokenHash"].Text()) {
        throw ApiError("This device could not be matched to its account.", ApiError::kBadAccount);
    }
}
