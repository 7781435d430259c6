// The answers to a reader's last effective calls of a path, each kept under what the call asked for, so that a retry of
// it takes no effect again. Two copies of the app on one account send the same identity, so what a call asks for is all
// that tells their calls apart: each finds its own answer, also when the other's came between.
#pragma once

#include "sample/server/core/Call.h"

class Receipt {
public:
    // A call that is not a retry voids the receipt of an equal call before it.
    Receipt(const Reader& reader, const std::string& path, const View& params, int64_t now);

    // The answer that an earlier attempt of this very call was given.
    std::optional<Json> Find() const;
    // Also lets go of the path's receipts that have grown too old to be found.
    void Keep(const Json& data) const;

private:
    Field path_;
    std::string fingerprint_;
    int attempt_;
    int64_t now_;
};
