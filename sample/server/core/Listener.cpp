#include "sample/server/core/Listener.h"

#include <sys/resource.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <iostream>
#include <list>
#include <map>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr const char* kHost = "127.0.0.1";
// The handlers' work takes the store's lock one request at a time; what goes on beside it (hashing a password,
// reading a file, writing a page) may use this many processors.
constexpr int kWorkers = 4;
// One client (an address) holds at most this many connections. When a further one comes, the one of that client that
// has waited longest for a request's head is hung up on, so that a client who opens connections and sends nothing, or
// trickles its heads, crowds out only itself.
constexpr size_t kMostPerClient = 128;
constexpr size_t kBodyLimit = 4 << 20;
constexpr size_t kHeadLimit = 64 << 10;
constexpr size_t kFirstRead = 2048;
// A client that takes no part of an answer for so long is hung up on.
constexpr auto kWriteWait = std::chrono::seconds(5);
// After the process ran out of files, the next connection is taken this much later.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);

// %XX is the byte; with `plusIsSpace`, as in a query or a form, + is a space.
std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    const auto digit = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c))    ? c - '0'
               : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                                              : -1;
    };
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size() && digit(text[at + 1]) >= 0 && digit(text[at + 2]) >= 0) {
            decoded += static_cast<char>(digit(text[at + 1]) * 16 + digit(text[at + 2]));
            at += 2;
        } else {
            decoded += plusIsSpace && text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

// `name=value&...`; of a name given twice, the last value holds.
void ReadFields(std::string_view text, std::multimap<std::string, std::string>& fields) {
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        text.remove_prefix(std::min(text.size(), pair.size() + 1));
        const size_t equals = pair.find('=');
        std::string name = Decode(pair.substr(0, equals), true);
        if (name.empty()) continue;
        fields.emplace(std::move(name), equals == pair.npos ? "" : Decode(pair.substr(equals + 1), true));
    }
}

class Session;

// The connections of each client, and which of them wait for a request's head. Used on the loop's thread only.
class Clients {
public:
    using Entry = std::list<Session*>::iterator;

    Entry Add(const std::string& client, Session& session);
    void Remove(const std::string& client, Entry entry) {
        const auto held = held_.find(client);
        held->second.erase(entry);
        if (held->second.empty()) held_.erase(held);
    }
    void HangUpAll();

private:
    std::map<std::string, std::list<Session*>> held_;
};

struct Server {
    Service& service;
    const ListenOptions options;
    const Clock::duration readTimeout;
    Clients clients;  // outlives the loop, whose handlers may hold the last of a session
    asio::io_context loop{1};
    asio::thread_pool workers{kWorkers};
    tcp::acceptor acceptor{loop};
    asio::steady_timer acceptPause{loop};
    asio::signal_set stops{loop, SIGINT, SIGTERM};
    bool isStopping = false;
};

// One connection: it waits for a request, reads its head and its body, has the service answer it on a worker, and
// writes the answer, each step within its time.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(Server& server, tcp::socket socket, std::string client)
        : server_(server), stream_(std::move(socket)), delay_(server.loop), client_(std::move(client)) {
        entry_ = server_.clients.Add(client_, *this);
    }
    ~Session() { server_.clients.Remove(client_, entry_); }

    void Start() { AwaitRequest(); }

    void HangUp() {
        isWaiting = false;
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
        delay_.cancel();
    }

    // Between requests or within a head.
    bool isWaiting = true;
    Clock::time_point since = Clock::now();

private:
    void AwaitRequest() {
        isWaiting = true;
        since = Clock::now();
        if (buffer_.size() > 0) return ReadHead();
        // The idle limit: a request's first byte must come within it.
        stream_.expires_after(server_.readTimeout);
        stream_.async_read_some(buffer_.prepare(kFirstRead),
                                [self = shared_from_this()](beast::error_code error, size_t size) {
                                    if (error) return;
                                    self->buffer_.commit(size);
                                    self->ReadHead();
                                });
    }

    void ReadHead() {
        // The whole head within the limit, however its bytes trickle.
        parser_.emplace();
        parser_->header_limit(kHeadLimit);
        parser_->body_limit(kBodyLimit);
        stream_.expires_after(server_.readTimeout);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code error, size_t) {
                                    if (error) return self->Refuse(error);
                                    self->isWaiting = false;
                                    self->since = Clock::now();
                                    self->AwaitContinue();
                                });
    }

    // A client that asks before it sends a large body is told to go on.
    void AwaitContinue() {
        const auto& head = parser_->get();
        if (parser_->is_done() || !beast::iequals(head[http::field::expect], "100-continue")) return ReadBody();
        static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        stream_.expires_after(kWriteWait);
        asio::async_write(stream_, asio::buffer(kContinue),
                          [self = shared_from_this()](beast::error_code error, size_t) {
                              if (!error) self->ReadBody();
                          });
    }

    void ReadBody() {
        if (parser_->is_done()) return Handle();
        // A body that trickles in is limited as a whole too.
        stream_.expires_after(server_.readTimeout);
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return self->Refuse(error);
            self->Handle();
        });
    }

    // A request too large or not HTTP is told so; one that stalled or ended early is only hung up on.
    void Refuse(beast::error_code error) {
        if (error == http::error::body_limit) return Answer({.status = 413}, false);
        if (error == http::error::header_limit) return Answer({.status = 431}, false);
        const bool isMalformed = error.category() == beast::error_code(http::error::bad_target).category() &&
                                 error != http::error::end_of_stream && error != http::error::partial_message;
        if (isMalformed) Answer({.status = 400}, false);
    }

    void Handle() {
        auto& head = parser_->get();
        keepsAlive_ = head.keep_alive();
        isHead_ = head.method() == http::verb::head;
        if (head.method() != http::verb::get && head.method() != http::verb::post && !isHead_) {
            return Answer({.status = 405}, keepsAlive_);
        }
        const std::string_view target = head.target();
        const std::string_view path = target.substr(0, target.find('?'));
        std::multimap<std::string, std::string> fields;
        if (path.size() < target.size()) ReadFields(target.substr(path.size() + 1), fields);
        const bool isPost = head.method() == http::verb::post;
        std::string body = std::move(head.body());
        if (isPost) ReadFields(body, fields);
        Request request{Decode(path, false)};
        for (const auto& [name, value] : fields) Field(request.fields)[name] = value;
        const bool isCommand = isPost && server_.options.takesCommands && request.path == "/control";
        parser_.reset();
        // What a large request made room for goes with it, rather than stay with the connection.
        if (buffer_.size() == 0 && buffer_.capacity() > kFirstRead * 8) buffer_.shrink_to_fit();

        // The loop goes on with other connections meanwhile; it waits for this one's answer as for a read.
        asio::post(server_.workers, [self = shared_from_this(), work = asio::make_work_guard(server_.loop),
                                     request = std::move(request), body = std::move(body), isCommand]() mutable {
            Response response;
            const std::string path = request.path;
            try {
                Service& service = self->server_.service;
                response = isCommand ? service.RunCommand(body) : service.Answer(std::move(request));
            } catch (const std::exception& error) {
                std::cerr << path << ": " << error.what() << std::endl;
                response = {.status = 500};
            }
            Server& server = self->server_;
            asio::post(server.loop, [self = std::move(self), response = std::move(response)]() mutable {
                self->Delay(std::move(response));
            });
        });
    }

    void Delay(Response response) {
        if (!stream_.socket().is_open()) return;
        if (response.delaySeconds <= 0) return Answer(std::move(response), keepsAlive_);
        delay_.expires_after(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(response.delaySeconds)));
        delay_.async_wait([self = shared_from_this(), response = std::move(response)](beast::error_code error) mutable {
            if (!error) self->Answer(std::move(response), self->keepsAlive_);
        });
    }

    void Answer(Response response, bool keepsAlive) {
        answer_.emplace();
        const bool isStatus = response.status >= 100 && response.status <= 999;
        answer_->result(isStatus ? static_cast<unsigned>(response.status) : 500);
        answer_->set(http::field::content_type, response.type);
        const size_t size = response.body.size();
        answer_->body() = std::move(response.body);
        // A cut answer promises its whole length and sends half of it.
        if (isHead_ || response.isCut) answer_->body().resize(isHead_ ? 0 : size / 2);
        answer_->content_length(size);
        answer_->keep_alive(keepsAlive && !response.isCut);
        isHead_ = false;
        writer_.emplace(*answer_);
        WriteSome();
    }

    void WriteSome() {
        stream_.expires_after(kWriteWait);
        http::async_write_some(stream_, *writer_, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return;
            if (!self->writer_->is_done()) return self->WriteSome();
            const bool keepsAlive = self->answer_->keep_alive();
            self->writer_.reset();
            self->answer_.reset();
            if (keepsAlive && !self->server_.isStopping) return self->AwaitRequest();
            beast::error_code ignored;
            self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    Server& server_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::string_body>> answer_;
    std::optional<http::response_serializer<http::string_body>> writer_;
    asio::steady_timer delay_;
    bool keepsAlive_ = false, isHead_ = false;
    const std::string client_;
    Clients::Entry entry_;
};

Clients::Entry Clients::Add(const std::string& client, Session& session) {
    std::list<Session*>& held = held_[client];
    if (held.size() >= kMostPerClient) {
        Session* oldest = nullptr;
        for (Session* other : held) {
            if (other->isWaiting && (!oldest || other->since < oldest->since)) oldest = other;
        }
        if (oldest) oldest->HangUp();
    }
    held.push_back(&session);
    return std::prev(held.end());
}

void Clients::HangUpAll() {
    for (auto& [client, held] : held_) {
        for (Session* session : held) session->HangUp();
    }
}

void Accept(Server& server) {
    server.acceptor.async_accept(server.loop, [&server](beast::error_code error, tcp::socket socket) {
        if (server.isStopping) return;
        if (error) {
            // Out of files, most likely: the connections that end meanwhile make room.
            server.acceptPause.expires_after(kAcceptPause);
            server.acceptPause.async_wait([&server](beast::error_code paused) {
                if (!paused) Accept(server);
            });
            return;
        }
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        const tcp::endpoint peer = socket.remote_endpoint(ignored);
        std::make_shared<Session>(server, std::move(socket), peer.address().to_string())->Start();
        Accept(server);
    });
}

// Each idle connection holds a file and no thread, so the service may hold as many as the system lets it.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

void Listen(Service& service, ListenOptions options, const std::function<void(std::string)>& onListening) {
    RaiseFileLimit();
    Server server{.service = service,
                  .options = options,
                  .readTimeout = std::chrono::duration_cast<Clock::duration>(
                      std::chrono::duration<double>(options.readTimeoutSeconds))};
    // Set before the first connection, so that an early signal ends the service as a later one does.
    server.stops.async_wait([&server](beast::error_code error, int) {
        if (error) return;
        server.isStopping = true;
        beast::error_code ignored;
        server.acceptor.close(ignored);
        server.acceptPause.cancel();
        server.clients.HangUpAll();
    });

    const tcp::endpoint endpoint(asio::ip::make_address(kHost), static_cast<unsigned short>(options.port));
    beast::error_code error;
    // Only the one address may be used again at once; no other service shares the port.
    server.acceptor.open(endpoint.protocol(), error);
    if (!error) server.acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) server.acceptor.bind(endpoint, error);
    if (!error) server.acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error("Cannot listen on port " + std::to_string(options.port));
    onListening(std::string("http://") + kHost + ":" + std::to_string(server.acceptor.local_endpoint().port()));

    Accept(server);
    server.loop.run();
    server.workers.join();
}
