// The answer to a reader's last effective call of a path, kept so that a retry of it takes no effect again.
#pragma once

#include "sample/server/core/Call.h"

class Receipt {
public:
    // A call that is not a retry voids the receipt of its path.
    Receipt(const Reader& reader, const std::string& path, const View& params, int64_t now);

    // The answer that an earlier attempt of this very call was given.
    std::optional<Json> Find() const;
    void Keep(const Json& data) const;

private:
    Field field_;
    std::string fingerprint_;
    int attempt_;
    int64_t now_;
};
