#include "platform/io/HttpProxy.h"

#include <cstdlib>

#include "platform/data/Text.h"

namespace {

// A proxy that names no port listens on this one.
constexpr int kProxyPort = 1080;

std::string FirstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "";
}

bool IsExempt(const std::string& host, const std::string& exemptions) {
    for (std::string name : Text::SplitNonEmpty(Text::Replace(exemptions, " ", ","), ",")) {
        if (name == "*") return true;
        name = Text::ToLower(Text::TrimStart(name, "."));
        if (!name.empty() && (host == name || host.ends_with("." + name))) return true;
    }
    return false;
}

}  // namespace

HttpProxies HttpProxies::FromEnvironment() {
    // An upper-case HTTP_PROXY may come from a request's headers in a CGI program, so only the lower-case one counts.
    return {.https = FirstSet({"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}),
            .http = FirstSet({"http_proxy", "all_proxy", "ALL_PROXY"}),
            .none = FirstSet({"no_proxy", "NO_PROXY"})};
}

std::optional<Url> HttpProxies::For(const Url& target, std::string& error) const {
    const std::string& text = target.scheme == "https" ? https : http;
    if (text.empty() || target.IsLoopback() || IsExempt(target.host, none)) return std::nullopt;
    const bool hasScheme = Text::Contains(text, "://");
    std::optional<Url> proxy = Url::Parse(hasScheme ? text : "http://" + text);
    if (!proxy || proxy->scheme != "http" || proxy->host.empty()) {
        error = "The proxy must be a plain http one: " + text;
        return std::nullopt;
    }
    // Url gives port 80 to an http address that names none.
    std::string authority = text.substr(hasScheme ? text.find("://") + 3 : 0);
    authority = authority.substr(0, authority.find('/'));
    const size_t colon = authority.rfind(':');
    if (colon == std::string::npos || authority.find(']', colon) != std::string::npos) proxy->port = kProxyPort;
    return proxy;
}
