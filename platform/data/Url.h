// An absolute address taken apart, and percent-encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/OrderedMap.h"

struct Url {
    using Fields = OrderedMap<std::string, std::string>;

    // Nothing for a malformed or relative address.
    static std::optional<Url> Parse(std::string_view text);
    // Where a link on the page `base` leads.
    static std::optional<Url> Resolve(std::string_view base, std::string_view reference);

    static std::string Escape(std::string_view text);    // all but letters, digits and "-._~"
    static std::string Unescape(std::string_view text);  // "+" stays
    // "a=1&b=x%20y", as in a query or a form body. Reading takes "+" as a space.
    static std::string BuildQuery(const Fields& fields);
    static Fields ParseQuery(std::string_view query);

    std::string Origin() const;  // "https://host", with the port unless it is the scheme's own
    bool IsLoopback() const;
    bool IsSecure() const;  // https, or http that stays on this machine

    std::string scheme, host;           // lower case
    int port = 0;                       // 80 or 443 when a web address names none
    std::string path, query, fragment;  // still escaped; without the "?" and "#"
};
