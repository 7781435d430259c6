#include "sample/server/core/Receipt.h"

#include "sample/server/core/Ciphers.h"

namespace {

// Requests have no id of their own. The limit keeps a retry whose first attempt never arrived from being taken for
// an equal call of long ago.
constexpr int64_t kLifeSeconds = 3600;

std::string Fingerprint(const View& params) {
    Json copy = params.Copy();
    Field(copy)["retry_count"].Remove();
    return Sha256(Dump(copy));
}

}  // namespace

Receipt::Receipt(const Reader& reader, const std::string& path, const View& params, int64_t now)
    : field_(reader["receipts"][path]),
      fingerprint_(Fingerprint(params)),
      attempt_(params["retry_count"].Int()),
      now_(now) {
    if (attempt_ == 0) field_.Remove();
}

std::optional<Json> Receipt::Find() const {
    bool isSameCall = field_["fingerprint"].Text() == fingerprint_ && field_["attempt"].Int() < attempt_ &&
                      now_ - field_["time"].Long() < kLifeSeconds;
    return isSameCall ? std::optional(field_["data"].Copy()) : std::nullopt;
}

void Receipt::Keep(const Json& data) const {
    field_ = Object{{"fingerprint", fingerprint_}, {"attempt", attempt_}, {"time", now_}, {"data", data}};
}
