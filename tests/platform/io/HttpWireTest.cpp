/*
 * Checks the HTTP client's parts on plain strings, without opening a connection. Answers go into
 * an HttpAnswerReader through Read, and Close stands for the end of the connection; the tests then
 * look at its state, body and error, and at whether the connection may be reused. Requests go the
 * other way, from a parsed Url and the caller's headers to text. The last test asks a filled-in
 * HttpProxies which way a URL goes.
 */
#include "platform/io/HttpWire.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "platform/io/HttpProxy.h"

using testing::HasSubstr;
using State = HttpAnswerReader::State;

namespace {

// gzip (windowBits 31) or zlib (15) packing of the text.
std::string Pack(std::string_view text, int windowBits) {
    z_stream zip{};
    deflateInit2(&zip, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the settings made by deflateInit2, so it is asked for afterwards. With
    // that much room a single Z_FINISH call packs the whole text, and the string is then cut to
    // the bytes written.
    std::string packed(deflateBound(&zip, text.size()), '\0');
    zip.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    zip.avail_in = static_cast<uInt>(text.size());
    zip.next_out = reinterpret_cast<Bytef*>(packed.data());
    zip.avail_out = static_cast<uInt>(packed.size());
    deflate(&zip, Z_FINISH);
    packed.resize(zip.total_out);
    deflateEnd(&zip);
    return packed;
}

std::string Hex(size_t number) {
    char digits[20];
    // The string is built after both elements of the list are evaluated, so it copies digits once
    // snprintf has filled them. Twenty characters hold the 16 hex digits of a 64-bit size and the
    // closing zero.
    return {digits, static_cast<size_t>(std::snprintf(digits, sizeof digits, "%zx", number))};
}

TEST(HttpAnswerReader, ReadsAnAnswerInAnyPieces) {
    std::string text;
    for (int line = 0; text.size() < 40'000; ++line) text += "line " + std::to_string(line) + '\n';
    const std::string gzip = Pack(text, 31), zlib = Pack("deflated", 15);
    // In the second case a size line arrives as "1" and then "0;name=x": only together do they say
    // hexadecimal 10, the 16 bytes of 0123456789abcdef, and the extension after the semicolon is
    // dropped.
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct Case {
        std::vector<std::string> pieces;
        bool closes;  // the peer closes after the last piece
        State state;
        std::string body;  // or the error, in part
        // Compared only for Done. Reuse needs HTTP/1.1 without Connection: close, an end that the
        // answer itself marks, and nothing after it: "1HTTP" with a length of 1 gives the body
        // "1", but the four bytes left over rule out reuse.
        bool keeps = false;
        // Without a length or chunks only the close marks the end, so such an answer is Done after
        // an orderly close and Failed after a break.
        bool breaksOff = false;  // the connection broke off rather than closed
    } cases[] = {
        {{"HTTP/1.1 200 OK\r\nContent-Le", "ngth: 5\r\n\r", "\nhel", "lo"}, false, State::Done, "hello", true},
        {{chunked, "4", "\r\nWiki\r", "\n1", "0;name=x\r\n0123456789abcdef\r\n0\r\n", "\r\n"},
         false,
         State::Done,
         "Wiki0123456789abcdef",
         true},
        {{chunked + "zz\r\nab"}, false, State::Failed, "chunk size"},
        {{chunked + "3\r\nabcd\r\n"}, false, State::Failed, "longer than its size"},
        {{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab"}, true, State::Failed, "ended early"},
        {{"HTTP/1.1 200 OK\r\n\r\nup to ", "the close"}, true, State::Done, "up to the close"},
        {{"HTTP/1.1 200 OK\r\n\r\nup to the"}, true, State::Failed, "ended early", false, true},
        {{"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 204 No Content\r\n\r\n"}, false, State::Done, "", true},
        {{"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\n1"}, false, State::Done, "1"},
        {{"HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\n1"}, false, State::Done, "1"},
        {{"HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n1HTTP"}, false, State::Done, "1"},
        {{"SSH-2.0-OpenSSH_9.2\r\n\r\n"}, false, State::Failed, "not HTTP"},
        {{"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n"}, false, State::Failed, "length"},
        {{"HTTP/1.1 200 OK\r\nContent-Encoding: br\r\n\r\n"}, false, State::Failed, "unknown"},
        // Packed, in chunks, and a byte at a time.
        {{"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" + Hex(gzip.size()) +
          "\r\n" + gzip + "\r\n0\r\n\r\n"},
         false,
         State::Done,
         text,
         true},
        {{"HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + zlib}, true, State::Done, "deflated"},
        {{"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 10\r\n\r\n" + gzip.substr(0, 10)},
         false,
         State::Failed,
         "cut short"},
        {{"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + gzip.substr(0, gzip.size() - 1)},
         true,
         State::Failed,
         "cut short"},
        {{"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\nnot packed"}, true, State::Failed, "malformed"},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& test = cases[index];
        for (bool bytewise : {false, true}) {
            HttpAnswerReader reader(1 << 20);
            std::string body;
            for (const std::string& piece : test.pieces) {
                for (size_t at = 0; at < piece.size(); at += bytewise ? 1 : piece.size()) {
                    // Bytes keep coming after the state has settled, as in the bytewise run of
                    // "1HTTP", so Read has to leave a finished or failed answer as it is.
                    reader.Read(std::string_view(piece).substr(at, bytewise ? 1 : piece.size()));
                    body += std::exchange(reader.body, {});
                }
            }
            if (test.closes) reader.Close(!test.breaksOff);
            body += reader.body;
            const std::string name = "case " + std::to_string(index) + (bytewise ? ", a byte at a time" : "");
            EXPECT_EQ(reader.GetState(), test.state) << name;
            if (test.state == State::Done) {
                EXPECT_TRUE(body == test.body) << name << ": " << body.size() << " bytes, " << body.substr(0, 40);
                EXPECT_EQ(reader.KeepsConnection(), test.keeps) << name;
            } else {
                EXPECT_THAT(reader.error, HasSubstr(test.body)) << name;
            }
        }
    }
}

TEST(HttpAnswerReader, KeepsTheHeadAndLimitsTheUnpackedBody) {
    HttpAnswerReader reader(10);
    // Spaces around a value go and those inside it stay, names match whatever their case, and the
    // later of two equal names wins. Two of the four announced bytes have come, hence 2 and 4
    // below.
    reader.Read("HTTP/1.1 404 Not Found\r\nX-Thing:  a b \r\nETag: 1\r\netag: 2\r\nContent-Length: 4\r\n\r\nno");
    EXPECT_EQ(reader.status, 404);
    EXPECT_EQ(*reader.headers.Find("x-thing"), "a b");
    EXPECT_EQ(*reader.headers.Find("etag"), "2");
    EXPECT_EQ(reader.BodyBytesRead(), 2);
    EXPECT_EQ(reader.Length(), 4);

    HttpAnswerReader packed(10);
    // The text unpacks to 11 characters, one more than the limit, and this shows before the
    // announced 40 bytes are in.
    packed.Read("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 40\r\n\r\n" + Pack("0123456789A", 31));
    EXPECT_TRUE(packed.IsTooLong());
    EXPECT_EQ(packed.error, HttpWire::kTooLong);
    HttpAnswerReader announced(10);
    announced.Read("HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n");
    EXPECT_TRUE(announced.IsTooLong());
}

// The caller's headers take the place of the default ones of the same name, and an empty one only removes it.
TEST(HttpWire, WritesTheRequestWithTheCallersHeaders) {
    Url url = *Url::Parse("http://127.0.0.1:8080/a/b?c=d#e");
    std::string text =
        HttpWire::RequestText("POST", url, HttpWire::Target(url),
                              {{"content-type", "application/json"}, {"Accept", ""}, {"X-Id", "7"}}, "{}");
    const size_t agent = text.find("User-Agent: Amberwick/");
    ASSERT_NE(agent, std::string::npos);
    // What follows the slash is left open, so the line is cut out with its two-character line end
    // and the rest can be compared exactly.
    text.erase(agent, text.find("\r\n", agent) + 2 - agent);
    EXPECT_EQ(text,
              "POST /a/b?c=d HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nAccept-Encoding: gzip, deflate\r\n"
              "Content-Type: application/json\r\nContent-Length: 2\r\nX-Id: 7\r\n\r\n{}");
    // 443 is the usual https port and is left out of Host, the missing path becomes "/", and a GET
    // drops its body, so the text ends with the blank line.
    url = *Url::Parse("https://[::1]:443");
    EXPECT_THAT(
        HttpWire::RequestText("GET", url, HttpWire::Target(url), {}, "ignored"),
        testing::AllOf(testing::StartsWith("GET / HTTP/1.1\r\nHost: [::1]\r\n"), testing::EndsWith("\r\n\r\n")));
}

TEST(HttpProxies, ChoosesTheProxyFromTheEnvironment) {
    // An entry in none covers the host and its subdomains: pictures.skip.example goes direct,
    // while noskip.example merely ends in the same letters and does not. The loopback address goes
    // direct without an entry.
    const HttpProxies proxies{.https = "proxy.example:3128", .http = "socks5://proxy.example", .none = "skip.example"};
    const struct {
        std::string url;
        std::string proxy;  // "host:port", empty to go direct, or the error up to its colon
    } cases[] = {
        {"https://books.example/a", "proxy.example:3128"},
        {"https://127.0.0.1/a", ""},
        {"https://skip.example/a", ""},
        {"https://pictures.skip.example/a", ""},
        {"https://noskip.example/a", "proxy.example:3128"},
        {"http://books.example/a", "The proxy must be a plain http one"},
    };
    for (const auto& [url, expected] : cases) {
        std::string error;
        std::optional<Url> proxy = proxies.For(*Url::Parse(url), error);
        // Without a proxy the error decides: an empty one has no colon, so substr returns it
        // whole, and "" means direct.
        EXPECT_EQ(proxy ? proxy->host + ':' + std::to_string(proxy->port) : error.substr(0, error.find(':')), expected)
            << url;
    }
    std::string error;
    EXPECT_EQ(HttpProxies{.https = "http://proxy.example"}.For(*Url::Parse("https://a.example"), error)->port, 1080);
    const HttpProxies none{.https = "p:1", .none = "*"};
    EXPECT_FALSE(none.For(*Url::Parse("https://a.example"), error));
}

}  // namespace
