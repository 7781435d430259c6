#include "platform/io/Http.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <zlib.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/data/Stopwatch.h"
#include "platform/data/Text.h"
#include "platform/io/Background.h"
#include "platform/io/Memory.h"
#include "platform/io/Workers.h"

namespace {

constexpr int kMaxRedirects = 8;
/// A screen's first pictures, a dozen or more, come side by side.
constexpr long kConnectionsPerHost = 12;
/// A server may close a kept-alive connection once it has been idle a while (the local service after 2 s), and a body
/// sent on one that it closed as the body went out cannot be sent again (see NetworkExchange::RewindBody). Connections
/// idle a second or longer are not used again, so that a call never races the server's close. The library counts the
/// idle time in whole seconds, cut down, and lets go of a connection only once that count is past its limit: a limit
/// of 0 lets go of one idle for a whole second, where 1 would keep one idle for 1.99 s.
constexpr long kMostIdleWholeSeconds = 0;
/// What a server can make the network wait, whatever the caller's own time-out: the lookup of its name, the connection,
/// then a proxy's tunnel with the TLS handshake, which have this much more than the connection (and what the connection
/// left of its own), and then a time without a byte.
constexpr auto kMostLookup = std::chrono::seconds(10), kMostConnect = std::chrono::seconds(5),
               kMostHandshake = std::chrono::seconds(5);
constexpr long kMostSilentSeconds = 20;
/// The heads of one answer together, interim ones included: a server that sends "100 Continue" without end is cut off.
constexpr size_t kMostHeadBytes = 64 << 10;
/// A packed body gives more than it takes, or about as much for what does not pack. One that gives less than half of
/// what came, once a MiB has come, is refused: a stream of empty blocks gives nothing at all, so that no limit on the
/// unpacked size ends it, and it would run as long as the server liked.
constexpr int64_t kPackedBytesJudged = 1 << 20;
constexpr int kBusyPollMilliseconds = 100, kIdlePollMilliseconds = 60'000;

using Steady = std::chrono::steady_clock;

constexpr const char* kInsecureAddress = "The address must be https, or http on this machine";
constexpr const char* kTooLong = "The answer is longer than allowed";
constexpr const char* kLostBeforeAnswer = "The connection closed before the answer came";

Http::Observer endObserver;

/// Whether the folder that `file` goes in, or the nearest one above it that is there, has more free space than
/// `length`. Where the system cannot tell, the write itself finds out.
bool HasRoomFor(const Files::Path& file, curl_off_t length) {
    std::error_code error;
    Files::Path folder = file.parent_path();
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();
    const std::filesystem::space_info space = std::filesystem::space(folder.empty() ? "." : folder, error);
    return error || static_cast<std::uintmax_t>(length) < space.free;
}

struct HttpResult {
    int status = 0;
    std::string body, error;
    Url::Fields headers;  // by lower-case name
    std::error_code saveError;
};

// What the caller's thread and the network thread share of one exchange.
class Transfer {
public:
    explicit Transfer(HttpRequest request) : request(std::move(request)) {}

    // From any thread; only the first call counts. The network thread drops a transfer that has ended.
    void End(HttpResult outcome);
    bool HasEnded() const { return ended_; }

    const HttpRequest request;
    std::atomic<float> progress = 0;
    HttpResult result;  // the caller's once it has ended

private:
    std::once_flag ending_;
    std::atomic<bool> ended_ = false;
    std::optional<Background::Activity> activity_{std::in_place};
};

// What the callers' threads, the workers and the network thread share of it. It is never destroyed, so that a
// transfer that ends on a worker as the program closes finds the network gone rather than freed.
struct Network {
    std::mutex mutex;
    CURLM* multi = nullptr;  // while the network thread runs
    bool closing = false;
    std::vector<std::shared_ptr<Transfer>> arrivals;
};

Network& Shared() {
    static auto* network = new Network;
    return *network;
}

void WakeNetwork() {
    Network& network = Shared();
    std::lock_guard lock(network.mutex);
    if (network.multi) curl_multi_wakeup(network.multi);
}

std::string AddressOf(const Url& url) {
    std::string address = url.Origin() + (url.path.empty() ? "/" : url.path);
    return url.query.empty() ? address : address + '?' + url.query;
}

std::string Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return "";
    return std::string(text.substr(start, text.find_last_not_of(" \t\r\n") + 1 - start));
}

// Whether a Content-Length is a count of bytes that can be kept: digits only, the same value again after a comma at
// most, as some servers repeat it. The library reads a length that overflows as no length at all and a number with
// anything after it as that number, and would then take a body cut short for a whole one.
bool IsReadableLength(std::string_view value) {
    std::string first;
    for (size_t start = 0; start <= value.size();) {
        const size_t comma = std::min(value.find(',', start), value.size());
        const std::string item = Trimmed(value.substr(start, comma - start));
        // 18 digits fit a signed 64-bit count whatever they are.
        if (item.empty() || item.size() > 18 || item.find_first_not_of("0123456789") != std::string::npos) return false;
        if (first.empty()) first = item;
        if (item != first) return false;
        start = comma + 1;
    }
    return true;
}

// Whether each secure connection whose answer runs to the close has said its goodbye, by the connection. The library
// takes a close without it for the end of such a body, where it may be a cut made by anyone on the way; the TLS
// library tells of the goodbye as it reads it. Only the network thread reads and writes it.
std::unordered_map<const SSL*, bool>& Goodbyes() {
    static std::unordered_map<const SSL*, bool> goodbyes;
    return goodbyes;
}

void HearGoodbyes(const SSL* connection, int where, int alert) {
    if ((where & SSL_CB_READ_ALERT) != SSL_CB_READ_ALERT || (alert & 0xff) != SSL_AD_CLOSE_NOTIFY) return;
    if (auto goodbye = Goodbyes().find(connection); goodbye != Goodbyes().end()) goodbye->second = true;
}

CURLcode ListenForGoodbyes(CURL*, void* context, void*) {
    SSL_CTX_set_info_callback(static_cast<SSL_CTX*>(context), HearGoodbyes);
    return CURLE_OK;
}

// Unpacks a gzip or deflate body as it comes, and tells whether it came whole: the library's own unpacking takes a
// packed body cut short for a whole one.
class Unpacker {
public:
    // Nothing for a way of packing that is not known.
    static std::unique_ptr<Unpacker> For(std::string_view encoding) {
        const std::string name = Text::ToLower(encoding);
        if (name != "gzip" && name != "x-gzip" && name != "deflate") return nullptr;
        return std::unique_ptr<Unpacker>(new Unpacker(name == "deflate"));
    }

    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;
    ~Unpacker() {
        if (isStarted_) inflateEnd(&stream_);
    }

    // Adds what `packed` unpacks to, stopping once that passes `most` bytes; false when it is malformed.
    bool Add(std::string_view packed, std::string& plain, size_t most) {
        if (!isStarted_) {
            // Deflate comes with zlib's wrapping or without, as servers differ; the wrapping's two first bytes tell.
            pending_.append(packed);
            if (isDeflate_ && pending_.size() < 2) return true;
            const auto first = static_cast<unsigned char>(pending_[0]),
                       second = static_cast<unsigned char>(pending_[1]);
            const bool isWrapped = !isDeflate_ || ((first & 0x0f) == Z_DEFLATED && (first * 256 + second) % 31 == 0);
            if (inflateInit2(&stream_, !isDeflate_ ? 16 + MAX_WBITS : isWrapped ? MAX_WBITS : -MAX_WBITS) != Z_OK)
                return false;
            isStarted_ = true;
            std::string bytes = std::exchange(pending_, {});
            return Inflate(bytes, plain, most);
        }
        return Inflate(packed, plain, most);
    }

    // Whether the packed stream ended, or nothing came at all.
    bool IsWhole() const { return hasEnded_ || (!isStarted_ && pending_.empty()); }

private:
    explicit Unpacker(bool isDeflate) : isDeflate_(isDeflate) {}

    bool Inflate(std::string_view packed, std::string& plain, size_t most) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        stream_.avail_in = static_cast<uInt>(packed.size());
        do {
            char buffer[16 << 10];
            stream_.next_out = reinterpret_cast<Bytef*>(buffer);
            stream_.avail_out = sizeof buffer;
            const int result = inflate(&stream_, Z_NO_FLUSH);
            if (result == Z_BUF_ERROR) break;  // nothing more to do until more comes
            if (result != Z_OK && result != Z_STREAM_END) return false;
            plain.append(buffer, sizeof buffer - stream_.avail_out);
            hasEnded_ = result == Z_STREAM_END;
        } while (!hasEnded_ && plain.size() <= most && (stream_.avail_in > 0 || stream_.avail_out == 0));
        return true;
    }

    const bool isDeflate_;
    z_stream stream_{};
    bool isStarted_ = false, hasEnded_ = false;
    std::string pending_;  // the first bytes, until they tell how deflate is wrapped
};

// One transfer in the hands of the library: a request for each redirect, followed here rather than by the library,
// so that every address it leads to is checked before anything goes there.
class NetworkExchange {
public:
    NetworkExchange(CURLM* multi, std::shared_ptr<Transfer> transfer)
        : multi_(multi),
          transfer_(std::move(transfer)),
          first_(*Url::Parse(transfer_->request.url)),
          url_(first_),
          address_(Text::Replace(transfer_->request.url, " ", "%20")),
          headers_(transfer_->request.headers) {
        const HttpRequest& request = transfer_->request;
        posts_ = request.body || !request.form.empty();
        if (posts_) post_ = request.body ? *request.body : Url::BuildQuery(request.form);
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_MAXAGE_CONN, kMostIdleWholeSeconds);
        // The limits on the way to a connection are kept here (see Watch), as the library's own would wait for a
        // lookup that it stops.
        Set(CURLOPT_RESOLVER_START_FUNCTION, OnLookup);
        Set(CURLOPT_RESOLVER_START_DATA, this);
        Set(CURLOPT_OPENSOCKETFUNCTION, OnConnect);
        Set(CURLOPT_OPENSOCKETDATA, this);
        Set(CURLOPT_PREREQFUNCTION, OnReady);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kMostSilentSeconds);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        // The system's certificates, where the TLS library would look for them.
        if (const char* file = std::getenv("SSL_CERT_FILE"); file && *file) Set(CURLOPT_CAINFO, file);
        if (const char* folder = std::getenv("SSL_CERT_DIR"); folder && *folder) Set(CURLOPT_CAPATH, folder);
        Set(CURLOPT_SSL_CTX_FUNCTION, ListenForGoodbyes);
        Set(CURLOPT_HTTPPROXYTUNNEL, 1L);
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        Set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
        Set(CURLOPT_USERAGENT, "Amberwick/" AMBERWICK_VERSION);
        Set(CURLOPT_ERRORBUFFER, error_);
        Set(CURLOPT_HEADERFUNCTION, OnHead);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, OnBody);
        Set(CURLOPT_WRITEDATA, this);
        StartHop();
    }

    NetworkExchange(const NetworkExchange&) = delete;
    NetworkExchange& operator=(const NetworkExchange&) = delete;

    ~NetworkExchange() {
        TakeGoodbye();
        if (isAdded_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(list_);
    }

    static NetworkExchange& Of(CURL* easy) {
        NetworkExchange* exchange = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &exchange);
        return *exchange;
    }

    /// Also once its body is with a worker: the network has no more to do for it.
    bool HasEnded() const { return isPreparing_ || transfer_->HasEnded(); }
    // Whether the library is still looking up a name for it. An exchange is not taken from the library then, as the
    // library would wait for the lookup to end, keeping every other exchange waiting: it is left to fail as soon as
    // the name is known.
    bool IsLookingUp() const { return stage_ == Stage::LookingUp; }

    // The library is done with the present request.
    void Finish(CURLcode code);
    // Ends it if its way to the server takes too long.
    void Watch(Steady::time_point now);

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(easy_, info, &value);
        return value;
    }

    void StartHop();
    // Whether a socket that it opened has reached the server.
    bool IsConnected() const;
    // Sets out for where the answer leads, or fails.
    void Redirect(int status);
    void Fail(std::string error, int status = Http::kFailed);
    std::string ErrorText(CURLcode code) const;
    void Prepare(HttpResult result);

    // For a secure answer that runs to the close: whether the server closed it cleanly.
    void AwaitGoodbye();
    bool TakeGoodbye();
    static int OnLookup(void*, void*, void* self);
    static curl_socket_t OnConnect(void* self, curlsocktype, curl_sockaddr* address);
    static int OnReady(void* self, char*, char*, int, int);
    static size_t OnHead(char* bytes, size_t, size_t count, void* self);
    bool TakeHeadLine(std::string_view line);
    static size_t OnBody(char* bytes, size_t, size_t count, void* self);
    bool Keep(std::string_view sent);
    static size_t SendBody(char* buffer, size_t, size_t count, void* self);
    static int RewindBody(void* self, curl_off_t offset, int origin);

    CURLM* const multi_;
    const std::shared_ptr<Transfer> transfer_;
    CURL* const easy_ = curl_easy_init();
    const Url first_;
    Url url_;
    std::string address_;
    Url::Fields headers_;
    curl_slist* list_ = nullptr;
    bool posts_ = false, isAdded_ = false;
    std::string post_;
    size_t sent_ = 0;  // of `post_`
    int hops_ = 0;

    // Of the present request's way to the server: a connection that is reused has none.
    enum class Stage { Waiting, LookingUp, Connecting, Ready };
    Stage stage_ = Stage::Waiting;
    Steady::time_point stageStart_;
    // While it connects: the sockets opened, with the address each goes to, and whether one of them has been found
    // connected, so that what is left is a proxy's tunnel and the TLS handshake.
    std::vector<std::pair<curl_socket_t, sockaddr_storage>> sockets_;
    bool isConnected_ = false;

    // Of the present request's answer.
    size_t headBytes_ = 0;
    std::optional<std::string> length_;  // as the head gave it
    std::string encoding_;
    std::unique_ptr<Unpacker> unpacker_;
    bool lengthsDiffer_ = false, isPacked_ = false, isChunked_ = false;
    bool follows_ = false, saves_ = false;
    const char* refusal_ = nullptr;  // why the answer was cut off, if it was
    int64_t received_ = 0;           // of the body, unpacked
    int64_t packed_ = 0;             // of the body as it came, when it is packed
    std::string body_;               // for the caller or for `prepare`
    std::optional<Files::Writer> file_;
    std::error_code saveError_;
    const SSL* tls_ = nullptr;  // while it waits for a goodbye
    char error_[CURL_ERROR_SIZE] = "";
    bool isPreparing_ = false;
};

void NetworkExchange::StartHop() {
    stage_ = Stage::Waiting;
    headBytes_ = 0;
    length_.reset();
    encoding_.clear();
    unpacker_.reset();
    lengthsDiffer_ = isPacked_ = isChunked_ = follows_ = saves_ = false;
    refusal_ = nullptr;
    received_ = packed_ = 0;
    body_.clear();
    *error_ = '\0';

    Set(CURLOPT_URL, address_.c_str());
    // This machine is never reached through a proxy; anywhere else through the environment's, if it names one.
    Set(CURLOPT_PROXY, url_.IsLoopback() ? "" : static_cast<const char*>(nullptr));
    curl_slist_free_all(std::exchange(list_, nullptr));
    // Nothing waits for a go-ahead before the body.
    list_ = curl_slist_append(list_, "Expect:");
    // An empty value only removes the header that would go by default.
    for (const auto& [name, value] : headers_)
        list_ = curl_slist_append(list_, (value.empty() ? name + ':' : name + ": " + value).c_str());
    Set(CURLOPT_HTTPHEADER, list_);
    if (posts_) {
        // Read out rather than handed over whole, so that the library cannot send it twice: when a kept-alive
        // connection dies before the answer, it would send the body again on a new one, where a server that had acted
        // on the first would act again. The caller hears of the failure instead and may ask again, saying that it is
        // a retry.
        sent_ = 0;
        Set(CURLOPT_POST, 1L);
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post_.size()));
        Set(CURLOPT_READFUNCTION, SendBody);
        Set(CURLOPT_READDATA, this);
        Set(CURLOPT_SEEKFUNCTION, RewindBody);
        Set(CURLOPT_SEEKDATA, this);
    } else {
        Set(CURLOPT_HTTPGET, 1L);
    }
    curl_multi_add_handle(multi_, easy_);
    isAdded_ = true;
}

void NetworkExchange::Finish(CURLcode code) {
    stage_ = Stage::Waiting;
    curl_multi_remove_handle(multi_, easy_);
    isAdded_ = false;
    // Its caller gave up meanwhile.
    if (HasEnded()) {
        TakeGoodbye();
        return;
    }
    const int status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    // The server answered; only the disk failed.
    if (saveError_) {
        file_.reset();
        transfer_->End({.status = status, .error = ErrorText(code), .saveError = saveError_});
        return;
    }
    if (code != CURLE_OK) {
        TakeGoodbye();
        // The library's own limits on the way to the server and on its silence are a time-out as the caller's is.
        return Fail(ErrorText(code), code == CURLE_OPERATION_TIMEDOUT ? Http::kTimedOut : Http::kFailed);
    }
    if (status < 200) return Fail("The server gave no answer");
    if (!TakeGoodbye()) return Fail("The connection broke off before the answer was whole");
    if (unpacker_ && !unpacker_->IsWhole()) return Fail("The answer's packed body was cut short");
    if (follows_) return Redirect(status);
    if (saves_) {
        try {
            if (!file_) file_.emplace(transfer_->request.saveTo);  // an empty body
            file_->Finish();
        } catch (const FileError& error) {
            file_.reset();
            transfer_->End({.status = status, .error = error.what(), .saveError = error.code()});
            return;
        }
    }
    HttpResult result{.status = status, .body = std::exchange(body_, {})};
    if (status / 100 != 2) result.error = "HTTP " + std::to_string(status);
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
        result.headers.Set(Text::ToLower(header->name), header->value);
    }
    transfer_->progress = 1;
    if (status / 100 == 2 && transfer_->request.prepare) return Prepare(std::move(result));
    transfer_->End(std::move(result));
}

void NetworkExchange::Redirect(int status) {
    if (++hops_ > kMaxRedirects) return Fail("More than " + std::to_string(kMaxRedirects) + " redirects");
    curl_header* location = nullptr;
    curl_easy_header(easy_, "Location", 0, CURLH_HEADER, -1, &location);
    std::optional<Url> next = Url::Resolve(address_, location->value);
    if (!next) return Fail("A redirect leads to a malformed address");
    if (!next->IsSecure() || (!first_.IsLoopback() && next->scheme != "https")) return Fail(kInsecureAddress);
    // As browsers do, a form sent to a page that has moved is not sent on to the new one.
    if (posts_ && (status == 301 || status == 302 || status == 303)) {
        posts_ = false;
        post_.clear();
    }
    // Another server is given nothing of what the caller meant for this one.
    if (next->Origin() != url_.Origin()) headers_.clear();
    url_ = *std::move(next);
    address_ = AddressOf(url_);
    StartHop();
}

// Each step has its own bound, and a failure names the step that ran out. The library tells of the connection's time
// only once the handshake after it is done too, so the connection is found on the sockets themselves.
void NetworkExchange::Watch(Steady::time_point now) {
    if (HasEnded()) return;
    if (stage_ == Stage::LookingUp && now - stageStart_ > kMostLookup) {
        Fail("The server's name took too long to look up", Http::kTimedOut);
    } else if (stage_ == Stage::Connecting) {
        isConnected_ = isConnected_ || IsConnected();
        if (!isConnected_ && now - stageStart_ > kMostConnect) {
            Fail("The server took too long to take the connection", Http::kTimedOut);
        } else if (isConnected_ && now - stageStart_ > kMostConnect + kMostHandshake) {
            Fail("The server took too long to make the connection secure", Http::kTimedOut);
        }
    }
}

bool NetworkExchange::IsConnected() const {
    return std::ranges::any_of(sockets_, [](const auto& opened) {
        const auto& [socket, address] = opened;
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        // A socket that the library has closed may have come back as another; it counts only if it leads to the same
        // place.
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.ss_family != address.ss_family)
            return false;
        if (peer.ss_family == AF_INET) {
            const auto &to = reinterpret_cast<const sockaddr_in&>(peer),
                       &asked = reinterpret_cast<const sockaddr_in&>(address);
            return to.sin_port == asked.sin_port && to.sin_addr.s_addr == asked.sin_addr.s_addr;
        }
        const auto &to = reinterpret_cast<const sockaddr_in6&>(peer),
                   &asked = reinterpret_cast<const sockaddr_in6&>(address);
        return to.sin6_port == asked.sin6_port &&
               std::memcmp(&to.sin6_addr, &asked.sin6_addr, sizeof to.sin6_addr) == 0;
    });
}

int NetworkExchange::OnLookup(void*, void*, void* self) {
    auto& exchange = *static_cast<NetworkExchange*>(self);
    exchange.stage_ = Stage::LookingUp;
    exchange.stageStart_ = Steady::now();
    return 0;
}

// Each address tried opens a socket, once the name is known; an exchange that has ended meanwhile goes no further.
curl_socket_t NetworkExchange::OnConnect(void* self, curlsocktype, curl_sockaddr* address) {
    auto& exchange = *static_cast<NetworkExchange*>(self);
    if (exchange.stage_ != Stage::Connecting) {
        exchange.stage_ = Stage::Connecting;
        exchange.stageStart_ = Steady::now();
        exchange.sockets_.clear();
        exchange.isConnected_ = false;
    }
    if (exchange.HasEnded()) return CURL_SOCKET_BAD;
    const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (opened != CURL_SOCKET_BAD && (address->family == AF_INET || address->family == AF_INET6)) {
        sockaddr_storage to{};
        std::memcpy(&to, &address->addr, std::min<size_t>(address->addrlen, sizeof to));
        exchange.sockets_.emplace_back(opened, to);
    }
    return opened;
}

// The connection is ready and the request about to go.
int NetworkExchange::OnReady(void* self, char*, char*, int, int) {
    auto& exchange = *static_cast<NetworkExchange*>(self);
    exchange.stage_ = Stage::Ready;
    return exchange.HasEnded() ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

void NetworkExchange::Fail(std::string error, int status) {
    // What was written of a body that failed is gone before the caller hears of it.
    file_.reset();
    transfer_->End({.status = status, .error = std::move(error)});
}

std::string NetworkExchange::ErrorText(CURLcode code) const {
    if (saveError_) return "Cannot save " + transfer_->request.saveTo.string() + ": " + saveError_.message();
    if (refusal_) return refusal_;
    if (code == CURLE_SEND_FAIL_REWIND) return kLostBeforeAnswer;
    if (long proxyStatus = Info<long>(CURLINFO_HTTP_CONNECTCODE); proxyStatus / 100 > 2)
        return "The proxy answered HTTP " + std::to_string(proxyStatus);
    return *error_ ? error_ : curl_easy_strerror(code);
}

void NetworkExchange::Prepare(HttpResult result) {
    isPreparing_ = true;
    Workers::Post([transfer = transfer_, result = std::move(result)]() mutable {
        // A caller that gave up or timed out meanwhile has no use for it.
        if (!transfer->HasEnded()) transfer->request.prepare(result.body);
        if (!transfer->request.saveTo.empty()) result.body.clear();
        transfer->End(std::move(result));
    });
}

size_t NetworkExchange::OnHead(char* bytes, size_t, size_t count, void* self) {
    return static_cast<NetworkExchange*>(self)->TakeHeadLine({bytes, count}) ? count : 0;
}

// Each line of each head, interim ones too, and the empty line that ends one.
bool NetworkExchange::TakeHeadLine(std::string_view line) {
    headBytes_ += line.size();
    if (headBytes_ > kMostHeadBytes) {
        refusal_ = "The answer's head is too long";
        return false;
    }
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        const std::string name = Text::ToLower(Trimmed(line.substr(0, colon)));
        const std::string value = Trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            if (length_ && *length_ != value) lengthsDiffer_ = true;
            length_ = value;
        } else if (name == "content-encoding") {
            if (!Text::EqualsIgnoreCase(value, "identity")) {
                isPacked_ = true;
                encoding_ = encoding_.empty() ? value : encoding_ + ", " + value;
            }
        } else if (name == "transfer-encoding") {
            isChunked_ = isChunked_ || Text::Contains(Text::ToLower(value), "chunked");
        }
        return true;
    }
    if (!Trimmed(line).empty()) return true;  // the status line

    const int status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    if (status == 101) {
        refusal_ = "The server switched to a protocol that was not asked for";
        return false;
    }
    if (status / 100 == 1) {
        // An interim answer; the real one follows.
        length_.reset();
        encoding_.clear();
        lengthsDiffer_ = isPacked_ = isChunked_ = false;
        return true;
    }
    if (lengthsDiffer_) {
        refusal_ = "The answer gives two lengths";
        return false;
    }
    if (length_ && !IsReadableLength(*length_)) {
        refusal_ = "The answer gives a length that cannot be read";
        return false;
    }
    curl_header* location = nullptr;
    follows_ = (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) &&
               curl_easy_header(easy_, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK;
    saves_ = !follows_ && !transfer_->request.saveTo.empty() && status / 100 == 2;
    if (!follows_ && !length_ && !isChunked_ && status != 204 && status != 304 &&
        Info<long>(CURLINFO_HTTP_VERSION) < CURL_HTTP_VERSION_2_0)
        AwaitGoodbye();
    if (isPacked_ && !follows_ && !(unpacker_ = Unpacker::For(encoding_))) {
        refusal_ = "The answer is packed in a way that is not known";
        return false;
    }
    // A body that says it is too long is refused before it comes; a packed one is judged as it unpacks.
    const curl_off_t announced = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    if (!follows_ && !isPacked_ && announced > transfer_->request.mostBytes) {
        refusal_ = kTooLong;
        return false;
    }
    // A file is saved only where there is room for all of it; the server's answer stands.
    if (saves_ && !isPacked_ && announced >= 0 && !HasRoomFor(transfer_->request.saveTo, announced)) {
        saveError_ = std::make_error_code(std::errc::no_space_on_device);
        return false;
    }
    return true;
}

void NetworkExchange::AwaitGoodbye() {
    curl_tlssessioninfo* session = nullptr;
    if (curl_easy_getinfo(easy_, CURLINFO_TLS_SSL_PTR, &session) != CURLE_OK || !session ||
        session->backend != CURLSSLBACKEND_OPENSSL || !session->internals)
        return;
    tls_ = static_cast<const SSL*>(session->internals);
    Goodbyes()[tls_] = false;
}

bool NetworkExchange::TakeGoodbye() {
    if (!tls_) return true;
    auto goodbye = Goodbyes().find(std::exchange(tls_, nullptr));
    const bool said = goodbye != Goodbyes().end() && goodbye->second;
    if (goodbye != Goodbyes().end()) Goodbyes().erase(goodbye);
    return said;
}

size_t NetworkExchange::OnBody(char* bytes, size_t, size_t count, void* self) {
    return static_cast<NetworkExchange*>(self)->Keep({bytes, count}) ? count : 0;
}

// The body of a 2xx answer goes to the file to be saved, if any, and stays in memory only for `prepare`; others stay
// in memory, to be read as an error. That of a redirect that is followed goes nowhere.
bool NetworkExchange::Keep(std::string_view sent) {
    if (follows_) return true;
    std::string unpacked;
    const auto allowed = static_cast<size_t>(std::max<int64_t>(0, transfer_->request.mostBytes - received_));
    if (unpacker_ && !unpacker_->Add(sent, unpacked, allowed)) {
        refusal_ = "The answer's packed body is malformed";
        return false;
    }
    const std::string_view bytes = unpacker_ ? std::string_view(unpacked) : sent;
    received_ += std::ssize(bytes);
    if (received_ > transfer_->request.mostBytes) {
        refusal_ = kTooLong;
        return false;
    }
    if (unpacker_) packed_ += std::ssize(sent);
    if (packed_ > kPackedBytesJudged && received_ < packed_ / 2) {
        refusal_ = "The answer's packed body unpacks to next to nothing";
        return false;
    }
    if (saves_) {
        try {
            if (!file_) file_.emplace(transfer_->request.saveTo);
            file_->Append(bytes);
            if (transfer_->request.prepare) body_.append(bytes);
        } catch (const FileError& error) {
            saveError_ = error.code();
            return false;
        }
    } else {
        body_.append(bytes);
    }
    // Without a length the value creeps towards 1, so that callers can still tell a live download from a stalled one.
    constexpr double kHalfWayBytes = 1 << 20;
    const auto got = static_cast<double>(Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T));
    const auto total = static_cast<double>(Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
    transfer_->progress = static_cast<float>(std::min(1.0, got / (total > 0 ? total : got + kHalfWayBytes)));
    return true;
}

size_t NetworkExchange::SendBody(char* buffer, size_t, size_t count, void* self) {
    auto& exchange = *static_cast<NetworkExchange*>(self);
    const size_t size = std::min(count, exchange.post_.size() - exchange.sent_);
    std::copy_n(exchange.post_.data() + exchange.sent_, size, buffer);
    exchange.sent_ += size;
    return size;
}

// Only a body that has not begun to go out may start again.
int NetworkExchange::RewindBody(void* self, curl_off_t offset, int origin) {
    const auto& exchange = *static_cast<NetworkExchange*>(self);
    return offset == 0 && origin == SEEK_SET && exchange.sent_ == 0 ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

class NetworkThread {
public:
    NetworkThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
        {
            std::lock_guard lock(Shared().mutex);
            Shared().multi = multi_;
        }
        thread_ = std::thread([this] { Serve(); });
    }

    ~NetworkThread() {
        Network& network = Shared();
        {
            std::lock_guard lock(network.mutex);
            network.closing = true;
            curl_multi_wakeup(multi_);
        }
        thread_.join();
        std::vector<std::shared_ptr<Transfer>> left;
        {
            // Nobody wakes the network once this is gone.
            std::lock_guard lock(network.mutex);
            network.multi = nullptr;
            left = std::exchange(network.arrivals, {});
        }
        for (const auto& transfer : left) transfer->End({.status = Http::kFailed, .error = "The program is closing"});
        if (leavesLookups_) return;
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

private:
    void Serve() {
        // A secure connection that the server has closed raises SIGPIPE as it is written to, which would end the
        // program; here it stays pending on this thread.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        Network& network = Shared();
        std::list<NetworkExchange> exchanges;
        bool wasBusy = false;
        while (true) {
            std::vector<std::shared_ptr<Transfer>> arrivals;
            {
                std::lock_guard lock(network.mutex);
                if (network.closing) break;
                arrivals = std::exchange(network.arrivals, {});
            }
            for (auto& transfer : arrivals) exchanges.emplace_back(multi_, std::move(transfer));
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg == CURLMSG_DONE)
                    NetworkExchange::Of(message->easy_handle).Finish(message->data.result);
            }
            const Steady::time_point now = Steady::now();
            for (NetworkExchange& exchange : exchanges) exchange.Watch(now);
            // Dropping an exchange hangs up if it was still talking.
            exchanges.remove_if(
                [](const NetworkExchange& exchange) { return exchange.HasEnded() && !exchange.IsLookingUp(); });
            // What the exchanges' buffers took goes back to the system once none is left, as the workers' does.
            if (!exchanges.empty()) {
                wasBusy = true;
            } else if (std::exchange(wasBusy, false)) {
                Memory::GiveBackThisThread();
            }
            curl_multi_poll(multi_, nullptr, 0, exchanges.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds,
                            nullptr);
        }
        // Those still running end here, while the library is still there, but for those whose names are being looked
        // up: the program does not wait for the system's resolver, and leaves them with the library as it ends.
        exchanges.remove_if([](const NetworkExchange& exchange) { return !exchange.IsLookingUp(); });
        if (!exchanges.empty()) {
            static auto* const left = new std::list<NetworkExchange>;
            left->splice(left->end(), exchanges);
            leavesLookups_ = true;
        }
    }

    CURLM* multi_ = nullptr;
    bool leavesLookups_ = false;
    std::thread thread_;
};

// Why the request must not go out, if so.
const char* Objection(const HttpRequest& request) {
    std::optional<Url> url = Url::Parse(request.url);
    if (!url || !url->IsSecure()) return kInsecureAddress;
    for (const auto& [name, value] : request.headers) {
        if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header has a line break";
    }
    return nullptr;
}

void Start(std::shared_ptr<Transfer> transfer) {
    if (const char* objection = Objection(transfer->request)) {
        transfer->End({.status = Http::kFailed, .error = objection});
        return;
    }
    static NetworkThread network;
    Network& shared = Shared();
    {
        std::lock_guard lock(shared.mutex);
        if (!shared.closing) {
            shared.arrivals.push_back(std::move(transfer));
            curl_multi_wakeup(shared.multi);
            return;
        }
    }
    transfer->End({.status = Http::kFailed, .error = "The program is closing"});
}

void Transfer::End(HttpResult outcome) {
    std::call_once(ending_, [&] {
        result = std::move(outcome);
        ended_ = true;
        activity_.reset();
    });
    // The network thread drops it at once, and hangs up if it was still talking.
    WakeNetwork();
}

}  // namespace

struct Http::Exchange {
    explicit Exchange(HttpRequest request) : transfer(std::make_shared<Transfer>(std::move(request))) {
        Start(transfer);
    }

    ~Exchange() { transfer->End({.status = kFailed}); }

    // The time-out is judged here, on the caller's thread, because it runs on the program's clock.
    HttpResult& Poll() {
        if (result.status != 0) return result;
        double limit = transfer->request.timeoutSeconds;
        if (limit > 0 && age.ElapsedSeconds() >= limit)
            transfer->End({.status = kTimedOut, .error = "The request timed out"});
        if (transfer->HasEnded()) {
            result = std::move(transfer->result);
            if (endObserver) endObserver(transfer->request.url, result.status);
        }
        return result;
    }

    std::shared_ptr<Transfer> transfer;
    Stopwatch age;
    HttpResult result;
};

Http::Http(HttpRequest request) : exchange_(std::make_unique<Exchange>(std::move(request))) {}
Http::Http(Http&&) noexcept = default;
Http& Http::operator=(Http&&) noexcept = default;
Http::~Http() = default;

int Http::Status() const {
    return exchange_->Poll().status;
}

float Http::Progress() const {
    return exchange_->transfer->progress;
}

const std::string& Http::Body() const {
    return exchange_->Poll().body;
}

std::string Http::TakeBody() {
    return std::exchange(exchange_->Poll().body, {});
}

std::string Http::Error() const {
    return exchange_->Poll().error;
}

std::string Http::Header(const std::string& name) const {
    const std::string* value = exchange_->Poll().headers.Find(Text::ToLower(name));
    return value ? *value : "";
}

std::error_code Http::SaveError() const {
    return exchange_->Poll().saveError;
}

void Http::SetObserver(Observer observer) {
    endObserver = std::move(observer);
}
