// The three values by which the server knows a reader, as registration and account transfer hand them out.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Json.h"

namespace Tarnix {

struct Identity {
    std::string uid;
    std::string installToken;
    std::string aesKey;

    /// Nothing unless the reply holds a value for each.
    static std::optional<Identity> FromReply(const Json& data);
    void Store() const;
};

}  // namespace Tarnix
