/*
 * Takes addresses apart with QUrl and keeps the parts in their encoded form, so that an escaped
 * separator is not mistaken for a real one. Resolve ends in Parse, so links meet the same checks
 * as addresses given directly. Escape and Unescape work byte by byte, and the query functions
 * build on them.
 */
#include "platform/data/Url.h"

#include <arpa/inet.h>

#include <QUrl>

#include "platform/data/QtText.h"
#include "platform/data/Text.h"

namespace {

// A scheme without a known port gives 0, which also tells Parse and Origin that there is none.
int DefaultPort(std::string_view scheme) {
    return scheme == "https" ? 443 : scheme == "http" ? 80 : 0;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    QUrl url(ToQString(text));
    // Browsers end the host at a backslash, so with one in the user name they would visit another host than ours.
    if (!url.isValid() || url.isRelative() || url.userInfo(QUrl::FullyEncoded).contains("%5C")) return std::nullopt;
    std::string scheme = url.scheme().toStdString();
    // Web addresses must name a host; other schemes may do without, as "mailto:" does.
    if (DefaultPort(scheme) != 0 && url.host().isEmpty()) return std::nullopt;
    // The user name and password are not carried over.
    return Url{.scheme = scheme,
               .host = url.host(QUrl::FullyEncoded).toStdString(),
               .port = url.port(DefaultPort(scheme)),
               .path = url.path(QUrl::FullyEncoded).toStdString(),
               .query = url.query(QUrl::FullyEncoded).toStdString(),
               .fragment = url.fragment(QUrl::FullyEncoded).toStdString()};
}

std::optional<Url> Url::Resolve(std::string_view base, std::string_view reference) {
    return Parse(QUrl(ToQString(base)).resolved(QUrl(ToQString(reference))).toEncoded().toStdString());
}

std::string Url::Escape(std::string_view text) {
    return QByteArrayView(text).toByteArray().toPercentEncoding().toStdString();
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        auto isHex = [&](size_t i) { return i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); };
        // A percent sign without two hex digits after it stays as it is, and so stoi always gets
        // two valid digits. The output is not read again: "%2541" becomes "%41".
        if (text[at] == '%' && isHex(at + 1) && isHex(at + 2)) {
            plain += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

std::string Url::BuildQuery(const Fields& fields) {
    std::vector<std::string> pairs;
    // Escaping turns "&", "=" and "+" inside a key or value into percent codes, so ParseQuery can
    // tell them from separators and spaces.
    for (const auto& [key, value] : fields) pairs.push_back(Escape(key) + '=' + Escape(value));
    return Text::Join(pairs, "&");
}

Url::Fields Url::ParseQuery(std::string_view query) {
    Fields fields;
    // The order matters: plus signs become spaces and pairs are split before unescaping, so that
    // "%2B" and "%26" survive as a literal "+" and "&".
    for (const std::string& pair : Text::SplitNonEmpty(Text::Replace(query, "+", " "), "&")) {
        size_t equals = pair.find('=');
        // Only the first equals sign divides, so "a=b=c" gives "b=c" for "a". A key without one
        // gets an empty value.
        fields.Set(Unescape(pair.substr(0, equals)), equals == pair.npos ? "" : Unescape(pair.substr(equals + 1)));
    }
    return fields;
}

std::string Url::Origin() const {
    std::string origin = scheme + "://" + (Text::Contains(host, ":") ? '[' + host + ']' : host);
    return port == DefaultPort(scheme) ? origin : origin + ':' + std::to_string(port);
}

// The prefix alone would also accept a name such as "127.example.com"; inet_pton insists on a full
// IPv4 address.
bool Url::IsLoopback() const {
    in_addr address;
    return host == "localhost" || host == "::1" ||
           (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &address) == 1);
}

bool Url::IsSecure() const {
    return scheme == "https" || (scheme == "http" && IsLoopback());
}
