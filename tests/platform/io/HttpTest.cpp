#include "platform/io/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/io/Background.h"
#include "platform/io/Tcp.h"
#include "tests/support/TempDir.h"

using testing::HasSubstr;

namespace {

// Names under "held.test" are looked up only once the test lets them go, and then are unknown; names under
// "quick.test" are this machine at once. The rest are the system's.
struct HeldNames {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;

    void Release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

HeldNames& Held() {
    static auto* held = new HeldNames;
    return *held;
}

}  // namespace

extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    static auto* const system = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    const std::string_view host = name ? name : "";
    if (host.ends_with(".held.test")) {
        std::unique_lock lock(Held().mutex);
        Held().changed.wait(lock, [] { return Held().released; });
        return EAI_NONAME;
    }
    return system(host.ends_with(".quick.test") ? "127.0.0.1" : name, service, hints, found);
}

namespace {

constexpr double kPatience = 120;

// The test plays the server on its own thread, one step at a time.
struct HttpTest : testing::Test {
    std::string Address(std::string_view scheme = "http") const {
        return Format("{0}://127.0.0.1:{1}/a", scheme, listener.Port());
    }

    // Accepts a connection and reads the request up to `ending`.
    TcpSocket Accept(std::string_view ending = "\r\n\r\n") {
        TcpSocket peer = listener.Accept(kPatience).value();
        for (request.clear(); !request.ends_with(ending);) {
            std::string next = peer.Receive();
            if (next.empty()) throw std::runtime_error("The request ended early: " + request);
            request += next;
        }
        return peer;
    }

    void Answer(std::string_view reply, std::string_view ending = "\r\n\r\n") { Accept(ending).Send(reply); }

    static int Outcome(const Http& http) {
        Background::Settle(kPatience);
        return http.Status();
    }

    TcpListener listener{0};
    std::string request;
};

TEST_F(HttpTest, PostsAFormPastAnyProxyAndReportsOnce) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    std::vector<std::pair<std::string, int>> seen;
    Http::SetObserver([&](const std::string& url, int status) { seen.emplace_back(url, status); });

    Http http({.url = Address(), .form = {{"param", "a+b="}, {"id", "7"}}, .headers = {{"X-Test", "yes"}}});
    EXPECT_FALSE(http.IsDone());
    Answer("HTTP/1.1 200 OK\r\nETag: x\r\nContent-Length: 2\r\n\r\nhi", "\r\n\r\nparam=a%2Bb%3D&id=7");

    EXPECT_EQ(Outcome(http), 200);
    EXPECT_THAT(request,
                testing::AllOf(HasSubstr("POST /a "), HasSubstr("X-Test: yes"), HasSubstr("x-www-form-urlencoded")));
    EXPECT_EQ(http.Body(), "hi");
    EXPECT_EQ(http.Header("etag"), "x");
    EXPECT_EQ(http.Error(), "");
    EXPECT_THAT(seen, testing::ElementsAre(std::pair(Address(), 200)));
    Http::SetObserver({});
}

TEST_F(HttpTest, ShowsProgressAndFailsWhenTheBodyIsCutShort) {
    Http http({.url = Address(), .timeoutSeconds = kPatience});
    {
        TcpSocket peer = Accept();
        peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab");
        while (http.Progress() < 0.5f && !http.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(http.Progress(), 0.5f);
        EXPECT_FALSE(http.IsDone());
    }
    EXPECT_EQ(Outcome(http), Http::kFailed);
    EXPECT_EQ(http.Body(), "");
}

TEST_F(HttpTest, TimesOutOnTheProgramsClockAndHangsUp) {
    Clock::MakeVirtual(0);
    Http http({.url = Address(), .timeoutSeconds = 8});
    TcpSocket peer = Accept();
    EXPECT_FALSE(Background::Settle(0.01));
    Clock::Skip(7.9);
    EXPECT_EQ(http.Status(), 0);
    Clock::Skip(0.2);
    EXPECT_EQ(http.Status(), Http::kTimedOut);
    EXPECT_TRUE(Background::Settle(0));
    EXPECT_EQ(peer.Receive(), "");
}

TEST_F(HttpTest, DroppingItCancels) {
    std::optional<Http> http(HttpRequest{.url = Address()});
    TcpSocket peer = Accept();
    http.reset();
    EXPECT_TRUE(Background::Settle(0));
    EXPECT_EQ(peer.Receive(), "");
}

// A name is looked up away from the network thread, and of its addresses the one that answers is used.
TEST_F(HttpTest, ReachesAHostByItsName) {
    Http http({.url = Format("http://localhost:{0}/a", listener.Port())});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
    EXPECT_THAT(request, HasSubstr(Format("\r\nHost: localhost:{0}\r\n", listener.Port())));
    EXPECT_EQ(Outcome(http), 200);
    EXPECT_EQ(http.Body(), "hi");
}

TEST_F(HttpTest, RefusedConnectionFails) {
    std::string address = Address();
    listener.Close();
    Http http({.url = address});
    EXPECT_EQ(Outcome(http), Http::kFailed);
    EXPECT_THAT(http.Error(), HasSubstr("connect"));
}

// A kept-alive connection that dies once the body has gone out: the server may have acted on it, so no new connection
// carries it again behind the caller's back.
TEST_F(HttpTest, NeverSendsABodyTwiceOnItsOwn) {
    Http first({.url = Address(), .form = {{"id", "1"}}});
    TcpSocket peer = Accept("id=1");
    peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(Outcome(first), 200);

    Http second({.url = Address(), .form = {{"id", "2"}}, .timeoutSeconds = 10});
    for (request.clear(); !request.ends_with("id=2");) request += peer.Receive();
    { TcpSocket closing = std::move(peer); }
    // It may connect again, and there give up before it sends.
    if (std::optional<TcpSocket> again = listener.AcceptWithin(1)) EXPECT_EQ(again->Receive(), "");
    EXPECT_EQ(Outcome(second), Http::kFailed);
}

// A request without a body that finds its kept-alive connection closed goes again, once, on a new one.
TEST_F(HttpTest, SendsAGetAgainOnAFreshConnection) {
    Http first({.url = Address()});
    TcpSocket peer = Accept();
    peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(Outcome(first), 200);

    Http second({.url = Address(), .timeoutSeconds = kPatience});
    for (request.clear(); !request.ends_with("\r\n\r\n");) request += peer.Receive();
    { TcpSocket closing = std::move(peer); }
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nagain");
    EXPECT_THAT(request, testing::StartsWith("GET /a HTTP/1.1\r\n"));
    EXPECT_EQ(Outcome(second), 200);
    EXPECT_EQ(second.Body(), "again");
}

// A connection idle for a second or more is not used again, as the server may be about to close it.
TEST_F(HttpTest, UsesAnIdleConnectionAgainWithinASecondOnly) {
    for (const auto& [idle, isReused] : {std::pair(0.75, true), std::pair(1.1, false)}) {
        Http first({.url = Address()});
        TcpSocket peer = Accept();
        peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        EXPECT_EQ(Outcome(first), 200);
        std::this_thread::sleep_for(std::chrono::duration<double>(idle));

        Http second({.url = Address(), .timeoutSeconds = kPatience});
        // The old connection carries the request, or is closed for a new one.
        std::string again;
        for (std::string next = " "; !next.empty() && !again.ends_with("\r\n\r\n");) again += next = peer.Receive();
        EXPECT_EQ(!again.empty(), isReused) << idle << " s idle";
        const std::string_view answer = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok";
        if (again.empty()) {
            Answer(answer);
        } else {
            peer.Send(answer);
        }
        EXPECT_EQ(Outcome(second), 200);
    }
}

// A packed body that gives next to nothing for what comes ends without any limit of the caller's, long before the
// server would end it.
TEST_F(HttpTest, EndsAPackedBodyThatUnpacksToNothing) {
    Http http({.url = Address()});
    size_t sent = 0;
    {
        TcpSocket peer = Accept();
        peer.Send("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nConnection: close\r\n\r\n");
        peer.Send(std::string("\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\x03", 10));
        // Empty blocks that are not the last: each five bytes, and nothing in them.
        std::string empty;
        for (int block = 0; block < 1000; ++block) empty.append("\x00\x00\x00\xFF\xFF", 5);
        try {
            for (; sent < (size_t{64} << 20); sent += empty.size()) peer.Send(empty);
            // The last block, and the check and length of nothing.
            peer.Send(std::string("\x01\x00\x00\xFF\xFF\x00\x00\x00\x00\x00\x00\x00\x00", 13));
        } catch (const std::system_error&) {
            // The client hung up.
        }
    }
    EXPECT_EQ(Outcome(http), Http::kFailed);
    EXPECT_EQ(http.Error(), "The answer's packed body unpacks to next to nothing");
    EXPECT_LT(sent, size_t{8} << 20);
}

// Work that the caller asks for on a good body, such as decoding a picture, is done before the exchange reports, and
// keeps no other exchange waiting meanwhile.
TEST_F(HttpTest, PreparesAGoodBodyBeforeItReportsWhileOthersGoOn) {
    TempDir folder;
    const Files::Path file = folder.path / "picture";
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const auto prepared = std::make_shared<std::string>();
    Http picture({.url = Address(), .saveTo = file, .prepare = [=](const std::string& body) {
                      released.wait();
                      *prepared = body + (Files::Exists(file) ? ", saved" : ", not saved");
                  }});
    Answer("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 3\r\n\r\npng");

    Http reply({.url = Address()});
    Answer("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(int(kPatience));
    while (!reply.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(reply.Body(), "{}");
    EXPECT_FALSE(picture.IsDone());
    release.set_value();
    EXPECT_EQ(Outcome(picture), 200);
    EXPECT_EQ(*prepared, "png, saved");
    EXPECT_EQ(picture.Body(), "");

    // An error page is the caller's to read as it is.
    Http missing({.url = Address(), .prepare = [=](const std::string&) { *prepared = "prepared"; }});
    Answer("HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nmissing");
    EXPECT_EQ(Outcome(missing), 404);
    EXPECT_EQ(missing.Body(), "missing");
    EXPECT_EQ(*prepared, "png, saved");
}

// The caller's headers go on to the same server only: localhost is another than 127.0.0.1.
TEST_F(HttpTest, FollowsRedirectsAndPassesOnTheStatus) {
    Http http({.url = Address(), .headers = {{"X-Reader", "7"}}});
    Answer("HTTP/1.1 302 Found\r\nLocation: /b\r\nConnection: close\r\nContent-Length: 4\r\n\r\ngone");
    EXPECT_THAT(request, HasSubstr("X-Reader: 7"));
    Answer(
        Format("HTTP/1.1 307 Moved\r\nLocation: http://localhost:{0}/c\r\nConnection: close\r\n\r\n", listener.Port()));
    EXPECT_THAT(request, testing::AllOf(testing::StartsWith("GET /b "), HasSubstr("X-Reader: 7")));
    Answer("HTTP/1.1 503 Busy\r\nContent-Length: 4\r\n\r\nbusy");
    EXPECT_THAT(request, testing::AllOf(testing::StartsWith("GET /c "), testing::Not(HasSubstr("X-Reader"))));
    EXPECT_EQ(Outcome(http), 503);
    EXPECT_EQ(http.Error(), "HTTP 503");
    EXPECT_EQ(http.Body(), "busy");
}

// Deflate comes with zlib's wrapping or without; a head that contradicts itself, a length that is no count of bytes
// (one past what can be counted, here with a close after five bytes, or one with more after the number), a switch to
// another protocol that nobody asked for, what is not HTTP, and a body that does not unpack whole are no answer.
TEST_F(HttpTest, ReadsEachFramingOrRefusesIt) {
    const struct {
        std::string answer;
        int status;
    } cases[] = {
        {std::string("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: 10\r\n\r\n"
                     "\x4B\x49\x4D\xCB\x49\x2C\x49\x4D\x01\x00",
                     76),
         200},
        {std::string("HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: 16\r\n\r\n"
                     "\x78\xDA\x4B\x49\x4D\xCB\x49\x2C\x49\x4D\x01\x00\x0E\x79\x03\x3A",
                     82),
         200},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\nContent-Length: 8\r\n\r\ndeflated", 200},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\nContent-Length: 4\r\n\r\ndeflated", Http::kFailed},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8, 8\r\n\r\ndeflated", 200},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nhello", Http::kFailed},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8 bytes\r\n\r\ndeflated", Http::kFailed},
        {"HTTP/1.1 101 Switching Protocols\r\nUpgrade: other\r\n\r\ndeflated", Http::kFailed},
        {"SSH-2.0-OpenSSH_9.2\r\n\r\n", Http::kFailed},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\nnot packed", Http::kFailed},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: lzma\r\nContent-Length: 8\r\n\r\ndeflated", Http::kFailed},
        // The first half of a packed body, whole as far as its length goes.
        {std::string("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 16\r\n\r\n"
                     "\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03\x4B\x49\x4D\xCB\x49\x2C",
                     79),
         Http::kFailed},
    };
    for (const auto& [answer, status] : cases) {
        Http http({.url = Address()});
        Answer(answer);
        EXPECT_EQ(Outcome(http), status) << answer;
        if (status == 200) EXPECT_EQ(http.Body(), "deflated") << answer;
    }
}

// A screen's pictures come side by side, up to twelve at once from one server; the rest wait for a free connection.
TEST_F(HttpTest, TalksToAServerOverTwelveConnectionsAtMost) {
    std::vector<Http> pictures;
    for (int picture = 0; picture < 13; ++picture) pictures.emplace_back(HttpRequest{.url = Address()});
    std::vector<TcpSocket> peers;
    for (int connection = 0; connection < 12; ++connection) peers.push_back(Accept());
    EXPECT_FALSE(listener.AcceptWithin(0.5));
    peers.front().Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    // The last goes on the connection that came free.
    for (request.clear(); !request.ends_with("\r\n\r\n");) request += peers.front().Receive();
    for (TcpSocket& peer : peers) peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    Background::Settle(kPatience);
    for (const Http& picture : pictures) EXPECT_EQ(picture.Status(), 200);
}

// A form sent to a page that has moved goes on to the new one only after a 307 or 308; eight redirects are followed.
TEST_F(HttpTest, SendsAFormOnOnlyWhereTheRedirectSaysSo) {
    const struct {
        std::string status;
        bool sendsItOn;
    } cases[] = {{"301 Moved Permanently", false},
                 {"302 Found", false},
                 {"303 See Other", false},
                 {"307 Temporary Redirect", true},
                 {"308 Permanent Redirect", true}};
    for (const auto& [status, sendsItOn] : cases) {
        Http http({.url = Address(), .form = {{"id", "1"}}});
        Answer("HTTP/1.1 " + status + "\r\nLocation: /b\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", "id=1");
        Answer("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", sendsItOn ? "id=1" : "\r\n\r\n");
        EXPECT_THAT(request, testing::StartsWith(sendsItOn ? "POST /b " : "GET /b ")) << status;
        EXPECT_EQ(request.ends_with("id=1"), sendsItOn) << status;
        EXPECT_EQ(Outcome(http), 200) << status;
    }

    Http looping({.url = Address()});
    for (int hop = 0; hop <= 8; ++hop)
        Answer("HTTP/1.1 302 Found\r\nLocation: /a\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(Outcome(looping), Http::kFailed);
}

TEST_F(HttpTest, RefusesInsecureRequests) {
    // This address reaches the listener without counting as loopback.
    std::string outside = Format("http://0.0.0.0:{0}/", listener.Port());
    for (const HttpRequest& bad : {HttpRequest{.url = outside},
                                   {.url = "file:///etc/passwd"},
                                   {.url = Address(), .headers = {{"A", "b\r\nC: d"}}}}) {
        EXPECT_EQ(Http(bad).Status(), Http::kFailed) << bad.url;
    }
    Http http({.url = Address()});
    Answer("HTTP/1.1 302 Found\r\nLocation: " + outside + "\r\nContent-Length: 0\r\n\r\n");
    // Nothing goes to the address outside: at most a connection that says nothing.
    if (std::optional<TcpSocket> stray = listener.AcceptWithin(1)) EXPECT_EQ(stray->Receive(), "");
    EXPECT_EQ(Outcome(http), Http::kFailed);
    EXPECT_EQ(http.Error(), "The address must be https, or http on this machine");
}

// A secure address elsewhere is reached through the environment's proxy, which is asked to connect to it.
TEST_F(HttpTest, TunnelsThroughTheProxyToARemoteAddress) {
    setenv("https_proxy", Format("127.0.0.1:{0}", listener.Port()).c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    Http http({.url = "https://books.example/a"});
    {
        TcpSocket proxy = Accept();
        EXPECT_THAT(request, testing::StartsWith("CONNECT books.example:443 HTTP/1.1\r\nHost: books.example:443\r\n"));
        proxy.Send("HTTP/1.1 200 Connection established\r\n\r\n");
        EXPECT_EQ(proxy.Receive().substr(0, 1), "\x16");  // a TLS handshake begins
    }
    EXPECT_EQ(Outcome(http), Http::kFailed);

    Http refused({.url = "https://books.example/a"});
    Answer("HTTP/1.1 407 Proxy Authentication Required\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(Outcome(refused), Http::kFailed);
    EXPECT_THAT(refused.Error(), HasSubstr("HTTP 407"));
}

TEST_F(HttpTest, RefusesABodyLongerThanAllowedHoweverItIsSent) {
    // 100,000 zeros in 133 bytes.
    const std::string bomb(
        "\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03\xED\xC1\x31\x01\x00\x00\x00\xC2\xA0\x4A\xEB\x9F\xCE\x1A\x1E\x40\x01"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xAF\x06\x85\xC2\x4D\xC5\xA0\x86\x01\x00",
        133);
    const struct {
        std::string answer;
        int status;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhelloworld", 200},
        {"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhello world", Http::kFailed},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nB\r\nhello world\r\n0\r\n\r\n", Http::kFailed},
        {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 133\r\n\r\n" + bomb, Http::kFailed},
    };
    for (const auto& [answer, status] : cases) {
        Http http({.url = Address(), .mostBytes = 10});
        Answer(answer);
        EXPECT_EQ(Outcome(http), status) << answer;
        if (status == Http::kFailed) EXPECT_EQ(http.Error(), "The answer is longer than allowed") << answer;
    }
}

TEST_F(HttpTest, StreamsOnlyAWholeGoodBodyIntoItsFile) {
    TempDir folder;
    const Files::Path file = folder.path / "sub" / "file";
    Http saved({.url = Address(), .saveTo = file});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_EQ(Outcome(saved), 200);
    EXPECT_EQ(saved.Body(), "");
    EXPECT_EQ(Files::Read(file), "hello");

    // An error page is read as an error, and a body cut short or too long leaves the file as it was.
    Http missing({.url = Address(), .saveTo = file});
    Answer("HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nmissing");
    EXPECT_EQ(Outcome(missing), 404);
    EXPECT_EQ(missing.Body(), "missing");
    Http cut({.url = Address(), .saveTo = file});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab");
    EXPECT_EQ(Outcome(cut), Http::kFailed);
    Http longer({.url = Address(), .mostBytes = 4, .saveTo = file});
    Answer("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n3\r\ndef\r\n0\r\n\r\n");
    EXPECT_EQ(Outcome(longer), Http::kFailed);
    EXPECT_EQ(Files::Read(file), "hello");
    EXPECT_EQ(Files::List(file.parent_path()).size(), 1);

    // A file longer than the free space of its folder is not begun; the folder stays as it was.
    const auto free = static_cast<std::int64_t>(std::filesystem::space(folder.path).free);
    Http roomless({.url = Address(), .mostBytes = INT64_MAX, .saveTo = folder.path / "new" / "file"});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(free * 2 + 1) + "\r\n\r\nhello");
    EXPECT_EQ(Outcome(roomless), 200);
    EXPECT_EQ(roomless.SaveError(), std::errc::no_space_on_device);
    EXPECT_FALSE(Files::Exists(folder.path / "new" / "file"));

    Http unwritable({.url = Address(), .saveTo = file / "inside"});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_EQ(Outcome(unwritable), 200);
    EXPECT_TRUE(unwritable.SaveError());
    EXPECT_NE(unwritable.Error(), "");
}

template <class T>
auto Owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

/// A key and a certificate that it signed for 127.0.0.1, by its common name and, if `namesAddress`, by its address
/// too, as a client that checks the host wants.
auto SelfSigned(bool namesAddress) {
    auto key = Owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    auto certificate = Owned(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    if (namesAddress) {
        auto address =
            Owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
        X509_add_ext(certificate.get(), address.get(), -1);
    }
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::pair(std::move(key), std::move(certificate));
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
    auto [key, certificate] = SelfSigned(false);

    auto context = Owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    auto tls = Owned(SSL_new(context.get()), SSL_free);
    SSL_use_certificate(tls.get(), certificate.get());
    SSL_use_PrivateKey(tls.get(), key.get());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));

    Http http({.url = Address("https")});
    TcpSocket peer = listener.Accept(kPatience).value();
    while (BIO_pending(SSL_get_wbio(tls.get())) == 0) {
        std::string hello = peer.Receive();
        ASSERT_FALSE(hello.empty());
        BIO_write(SSL_get_rbio(tls.get()), hello.data(), static_cast<int>(hello.size()));
        SSL_accept(tls.get());
    }
    char* reply = nullptr;
    long size = BIO_get_mem_data(SSL_get_wbio(tls.get()), &reply);
    peer.Send({reply, static_cast<size_t>(size)});

    EXPECT_EQ(Outcome(http), Http::kFailed);
    EXPECT_THAT(http.Error(), HasSubstr("self-signed certificate"));
}

// A server whose certificate the system's store holds (here through SSL_CERT_FILE) is talked to as any other.
TEST_F(HttpTest, TalksToATrustedServerOverTls) {
    auto [key, certificate] = SelfSigned(true);
    TempDir folder;
    const Files::Path trusted = folder.path / "trusted.pem";
    PEM_write_bio_X509(Owned(BIO_new_file(trusted.c_str(), "w"), BIO_free_all).get(), certificate.get());
    setenv("SSL_CERT_FILE", trusted.c_str(), 1);

    auto context = Owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // An answer that runs to the close is whole only if the server said its goodbye: a connection that merely broke
    // off may have been cut by anyone on the way; nor is one whole that falls short of a length too long to count. A
    // handshake that the server finishes 6 s after it took the connection is waited for. The last answer keeps its
    // connection, so it comes last.
    const struct Case {
        std::string answer;
        bool saysGoodbye;
        int status;
        std::chrono::seconds handshakeAfter{0};
    } cases[] = {
        {"HTTP/1.1 200 OK\r\n\r\nhello", true, 200},
        {"HTTP/1.1 200 OK\r\n\r\nhello", false, Http::kFailed},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nhello", false, Http::kFailed},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", true, 200, std::chrono::seconds(6)},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", false, 200},
    };
    for (const Case& test : cases) {
        auto tls = Owned(SSL_new(context.get()), SSL_free);
        SSL_use_certificate(tls.get(), certificate.get());
        SSL_use_PrivateKey(tls.get(), key.get());
        SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
        SSL_set_accept_state(tls.get());

        Http http({.url = Address("https")});
        std::optional<TcpSocket> peer = listener.Accept(kPatience);
        ASSERT_TRUE(peer);
        std::this_thread::sleep_for(test.handshakeAfter);
        // The server's side goes through memory: what it has written is sent before it waits for more.
        auto flush = [&] {
            char* bytes = nullptr;
            long size = BIO_get_mem_data(SSL_get_wbio(tls.get()), &bytes);
            if (size > 0) peer->Send({bytes, static_cast<size_t>(size)});
            (void)BIO_reset(SSL_get_wbio(tls.get()));
        };
        char buffer[4096];
        for (request.clear(); !request.ends_with("\r\n\r\n");) {
            if (int size = SSL_read(tls.get(), buffer, sizeof buffer); size > 0) {
                request.append(buffer, size);
                continue;
            }
            flush();
            std::string next = peer->Receive();
            ASSERT_FALSE(next.empty()) << request << http.Error();
            BIO_write(SSL_get_rbio(tls.get()), next.data(), static_cast<int>(next.size()));
        }
        SSL_write(tls.get(), test.answer.data(), static_cast<int>(test.answer.size()));
        if (test.saysGoodbye) SSL_shutdown(tls.get());
        flush();
        if (!test.answer.ends_with("\r\n\r\n")) peer.reset();

        EXPECT_THAT(request, testing::StartsWith("GET /a HTTP/1.1\r\nHost: 127.0.0.1:"));
        EXPECT_EQ(Outcome(http), test.status)
            << test.answer << (test.saysGoodbye ? ", with a goodbye" : "") << ", " << http.Error();
        if (test.status == 200) EXPECT_EQ(http.Body(), "hello");
    }
}

/// A listener that takes no connection: its queue is full, so further ones wait for an answer that never comes.
struct FullListener {
    FullListener() {
        listening = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listening, 0);
        socklen_t size = sizeof address;
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        // Connect until one waits.
        for (bool answered = true; answered;) {
            const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            fillers.push_back(filler);
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            pollfd wait{.fd = filler, .events = POLLOUT};
            answered = poll(&wait, 1, 200) == 1;
        }
    }
    ~FullListener() {
        for (int filler : fillers) close(filler);
        close(listening);
    }

    int listening, port;
    std::vector<int> fillers;
};

// Whatever a server does, it holds up nothing but its own exchange, and that for a while only, even where the caller
// gives no time of its own: a server that never takes the connection, one that never answers the TLS handshake, one
// that stops sending, one that sends interim answers without end.
TEST_F(HttpTest, BoundsWhatAServerCanMakeItWait) {
    FullListener full;
    Http unaccepted({.url = Format("http://127.0.0.1:{0}/a", full.port)});
    Http unshaken({.url = Address("https")});
    TcpSocket shaking = listener.Accept(kPatience).value();
    EXPECT_EQ(shaking.Receive().substr(0, 1), "\x16");  // the client's greeting, which is never answered
    Http stalled({.url = Address()});
    TcpSocket stalling = Accept();
    stalling.Send("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab");
    Http endless({.url = Address()});
    std::jthread interim([peer = Accept()]() mutable {
        try {
            while (true) peer.Send("HTTP/1.1 100 Continue\r\n\r\n");
        } catch (const std::system_error&) {
            // The client hung up.
        }
    });

    Http quick({.url = Address(), .timeoutSeconds = kPatience});
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    while (!quick.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(quick.Body(), "ok");
    EXPECT_FALSE(unaccepted.IsDone() || unshaken.IsDone() || stalled.IsDone());

    EXPECT_EQ(Outcome(endless), Http::kFailed);
    EXPECT_THAT(endless.Error(), HasSubstr("head is too long"));
    // Each is told by the step that ran out.
    const std::pair<const Http*, std::string> waited[] = {
        {&unaccepted, "take the connection"}, {&unshaken, "make the connection secure"}, {&stalled, "too slow"}};
    for (const auto& [waiting, error] : waited) {
        EXPECT_EQ(Outcome(*waiting), Http::kTimedOut) << waiting->Error();
        EXPECT_THAT(waiting->Error(), HasSubstr(error));
    }
}

// Names are looked up side by side: one that takes long keeps no other waiting, also once its caller has given up.
TEST_F(HttpTest, LooksUpNamesSideBySide) {
    ASSERT_TRUE(curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS);
    unsetenv("https_proxy");
    unsetenv("HTTPS_PROXY");
    unsetenv("all_proxy");
    unsetenv("ALL_PROXY");
    const Finally release([] { Held().Release(); });
    Http slow({.url = "https://books.held.test/a"});
    std::optional<Http> forsaken(HttpRequest{.url = "https://pictures.held.test/a"});
    Background::Settle(0.1);
    forsaken.reset();

    Http quick({.url = Format("https://books.quick.test:{0}/a", listener.Port())});
    EXPECT_TRUE(listener.AcceptWithin(kPatience));
    while (!quick.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(quick.Status(), Http::kFailed);
    EXPECT_FALSE(slow.IsDone());
    Held().Release();
    EXPECT_EQ(Outcome(slow), Http::kFailed);
    EXPECT_THAT(slow.Error(), HasSubstr("resolve"));
}

// The program may end at any moment: with a name being looked up, an answer on its way and a body being prepared.
TEST_F(HttpTest, EndsWithTheProgramWhileExchangesRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto endAmidExchanges = [&] {
        Http looking({.url = "https://books.held.test/a"});
        Http waiting({.url = Address()});
        TcpSocket peer = Accept();
        Http preparing({.url = Address(), .prepare = [](const std::string&) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(200));
                        }});
        Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::exit(0);
    };
    EXPECT_EXIT(endAmidExchanges(), testing::ExitedWithCode(0), "");
}

TEST(Tcp, ReceivesUpToALimitAndCloseWakesAccept) {
    TcpListener listener(0);
    for (int i = 0; i < 2; ++i) TcpSocket::Connect(listener.Port(), kPatience).Send("hello");
    EXPECT_EQ(listener.Accept(kPatience)->ReceiveAll(5), "hello");
    EXPECT_THROW(listener.Accept(kPatience)->ReceiveAll(4), std::system_error);
    EXPECT_THROW(TcpListener(listener.Port()), std::system_error);

    std::jthread waiting([&] { EXPECT_FALSE(listener.Accept(kPatience)); });
    listener.Close();
}

}  // namespace
