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

    /// Nothing unless the reply holds a value for each, and a key that is a text of 16, 24 or 32 bytes.
    static std::optional<Identity> FromReply(const Json& data);
    /// Into the stored settings, and into a file of its own that nothing else writes, so that no one damaged file
    /// loses the account.
    void Store() const;

    /// The copy in its own file: nothing when there is none or it cannot be read.
    static std::optional<Identity> Kept();
    /// Whether there is a copy in its own file, readable or not: a sign that this device had an account.
    static bool HasKeptCopy();
    /// Back into the stored settings from its own file, after they were lost.
    void Restore() const;
    /// For an account that the reader gives up, or that a transfer replaces; `TXPermanentData::DeleteAll` calls it.
    static void Forget();
};

}  // namespace Tarnix
