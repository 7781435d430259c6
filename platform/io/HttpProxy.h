// Which proxy carries an exchange, as the environment says (https_proxy, http_proxy, all_proxy and no_proxy, in either
// case but for http_proxy). Addresses on this machine always go direct. Only a plain http proxy is spoken to, with a
// CONNECT for a secure address; one that needs a password is not.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Url.h"

struct HttpProxies {
    // Read once for each exchange, on the caller's thread.
    static HttpProxies FromEnvironment();

    // Nothing to go direct. A proxy that is not plain http gives an error.
    std::optional<Url> For(const Url& target, std::string& error) const;

    std::string https, http, none;
};
