#include "sample/server/core/Receipt.h"

#include <algorithm>

#include "sample/server/core/Ciphers.h"

namespace {

// Requests have no id of their own. The limit keeps a retry whose first attempt never arrived from being taken for
// an equal call of long ago.
constexpr int64_t kLifeSeconds = 3600;
// Enough for a few copies of the app on one account, each with a call of the path on its way.
constexpr size_t kMostPerPath = 4;

std::string Fingerprint(const View& params) {
    Json copy = params.Copy();
    Field(copy)["retry_count"].Remove();
    return Sha256(Dump(copy));
}

}  // namespace

Receipt::Receipt(const Reader& reader, const std::string& path, const View& params, int64_t now)
    : path_(reader["receipts"][path]),
      fingerprint_(Fingerprint(params)),
      attempt_(params["retry_count"].Int()),
      now_(now) {
    // A path's one receipt as it was once kept, before each call had its own.
    if (path_["fingerprint"].Exists()) path_.Remove();
    if (attempt_ == 0) path_[fingerprint_].Remove();
}

std::optional<Json> Receipt::Find() const {
    const Field kept = path_[fingerprint_];
    const bool isSameCall =
        kept.Exists() && kept["attempt"].Int() < attempt_ && now_ - kept["time"].Long() < kLifeSeconds;
    return isSameCall ? std::optional(kept["data"].Copy()) : std::nullopt;
}

void Receipt::Keep(const Json& data) const {
    // The newest first; the old ones go, and so do those beyond the few that calls made side by side can need.
    std::vector<std::pair<int64_t, std::string>> kept;
    for (const auto& [fingerprint, receipt] : path_.Members()) kept.emplace_back(receipt["time"].Long(), fingerprint);
    std::ranges::sort(kept, std::greater());
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i + 1 >= kMostPerPath || now_ - kept[i].first >= kLifeSeconds) path_[kept[i].second].Remove();
    }
    path_[fingerprint_] = Object{{"attempt", attempt_}, {"time", now_}, {"data", data}};
}
