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

std::string UserId(const Site& site, const Reader& reader) {
    return Scramble(std::to_string(reader.id), site.Alphabet());
}

std::optional<Reader> FindByUserId(const Site& site, Store& store, std::string_view userId) {
    std::string digits = Unscramble(userId, site.Alphabet()).value_or("");
    int id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return store.Find(id);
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
