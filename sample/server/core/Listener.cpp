#include "sample/server/core/Listener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kHost = "127.0.0.1";
// An open connection holds one while it waits for its next request, and a screen of pictures opens many; they are
// cheap, and a reader is never kept waiting behind idle ones.
constexpr size_t kThreads = 256;
// Of those, one client (an address) holds at most this many. When a further one comes, the one of that client that has
// waited longest for a request's head is hung up on, so that a client who opens connections and sends nothing, or
// trickles its heads, crowds out only itself.
constexpr size_t kMostPerClient = 128;
constexpr size_t kBodyLimit = 4 << 20;

int Milliseconds(Clock::duration duration) {
    return static_cast<int>(
        std::clamp<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count() + 1, 0, INT32_MAX));
}

// The connections of each client, and which of them wait for a request's head.
class Clients {
public:
    struct Connection {
        int socket;
        std::string client;
        bool isWaiting = true;
        Clock::time_point since = Clock::now();
    };
    using Entry = std::list<Connection>::iterator;

    Entry Add(int socket, std::string client) {
        std::lock_guard lock(mutex_);
        std::vector<Entry> waiting;
        size_t held = 0;
        for (Entry entry = connections_.begin(); entry != connections_.end(); ++entry) {
            if (entry->client != client) continue;
            ++held;
            if (entry->isWaiting) waiting.push_back(entry);
        }
        if (held >= kMostPerClient && !waiting.empty()) {
            // Its worker sees the end of the stream and lets go; the socket stays open until that worker removes it.
            const Entry oldest = *std::ranges::min_element(waiting, {}, [](Entry entry) { return entry->since; });
            ::shutdown(oldest->socket, SHUT_RDWR);
            oldest->isWaiting = false;
        }
        connections_.push_back({socket, std::move(client)});
        return std::prev(connections_.end());
    }

    void SetWaiting(Entry entry, bool isWaiting) {
        std::lock_guard lock(mutex_);
        entry->isWaiting = isWaiting;
        entry->since = Clock::now();
    }

    // Closes the socket too, under the lock, so that no other connection is given its number while it is listed.
    void Remove(Entry entry) {
        std::lock_guard lock(mutex_);
        ::shutdown(entry->socket, SHUT_RDWR);
        ::close(entry->socket);
        connections_.erase(entry);
    }

private:
    std::mutex mutex_;
    std::list<Connection> connections_;
};

// A connection's stream: each wait is limited, and so is the whole time from a request's first byte to the end of
// its head.
class Stream : public httplib::Stream {
public:
    Stream(int socket, Clock::duration readTimeout, Clock::duration writeTimeout)
        : socket_(socket), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}

    // False when no request begins within `wait`.
    bool AwaitRequest(Clock::duration wait) {
        if (start_ < end_) return true;
        pollfd ready{socket_, POLLIN, 0};
        return ::poll(&ready, 1, Milliseconds(wait)) > 0 && (ready.revents & POLLIN);
    }

    void LimitHead(Clock::duration most) { headDeadline_ = Clock::now() + most; }
    void HeadIsRead() { headDeadline_.reset(); }
    // Whether a head took longer than it may, since when the connection is of no more use.
    bool WasLate() const { return wasLate_; }

    bool is_readable() const override { return start_ < end_ || Waits(POLLIN, readTimeout_); }
    bool is_writable() const override { return Waits(POLLOUT, writeTimeout_); }

    ssize_t read(char* bytes, size_t size) override {
        if (start_ == end_) {
            if (!Waits(POLLIN, readTimeout_)) return -1;
            const ssize_t got = ::recv(socket_, buffer_, sizeof buffer_, 0);
            if (got <= 0) return got;
            start_ = 0, end_ = static_cast<size_t>(got);
        }
        const size_t taken = std::min(size, end_ - start_);
        std::memcpy(bytes, buffer_ + start_, taken);
        start_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!Waits(POLLOUT, writeTimeout_)) return -1;
        return ::send(socket_, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(::getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    bool Waits(short event, Clock::duration most) const {
        const Clock::time_point now = Clock::now();
        const bool isLimited = headDeadline_ && *headDeadline_ < now + most;
        const Clock::time_point until = isLimited ? *headDeadline_ : now + most;
        pollfd ready{socket_, event, 0};
        if (until > now && ::poll(&ready, 1, Milliseconds(until - now)) > 0) return true;
        wasLate_ = wasLate_ || isLimited;
        return false;
    }

    void Address(int (*find)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        char text[INET_ADDRSTRLEN] = "";
        if (find(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        ip = ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text) ? text : "";
        port = ntohs(address.sin_port);
    }

    int socket_;
    Clock::duration readTimeout_, writeTimeout_;
    std::optional<Clock::time_point> headDeadline_;
    mutable bool wasLate_ = false;
    char buffer_[4096];
    size_t start_ = 0, end_ = 0;
};

// The library's server with the connections kept by client and each request's head given a deadline: the library
// waits only for each byte, so a client that sends one a second would hold a worker for as long as it liked.
class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(Clock::duration headTimeout) : headTimeout_(headTimeout) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto seconds = [](time_t whole, time_t micro) {
            return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(whole) +
                                                               std::chrono::microseconds(micro));
        };
        Stream stream(socket, seconds(read_timeout_sec_, read_timeout_usec_),
                      seconds(write_timeout_sec_, write_timeout_usec_));
        std::string client;
        int port = 0;
        stream.get_remote_ip_and_port(client, port);
        const Clients::Entry entry = clients_.Add(socket, client);
        for (size_t left = keep_alive_max_count_; left > 0 && is_running(); --left) {
            if (!stream.AwaitRequest(std::chrono::seconds(keep_alive_timeout_sec_))) break;
            stream.LimitHead(headTimeout_);
            bool isClosed = false;
            const bool isAnswered =
                process_request(stream, left == 1 || !is_running(), isClosed, [&](httplib::Request&) {
                    stream.HeadIsRead();
                    clients_.SetWaiting(entry, false);
                });
            stream.HeadIsRead();
            clients_.SetWaiting(entry, true);
            if (!isAnswered || isClosed || stream.WasLate()) break;
        }
        clients_.Remove(entry);
        return true;
    }

    Clock::duration headTimeout_;
    Clients clients_;
};

Request ReadRequest(const httplib::Request& http, const std::string& form) {
    httplib::Params fields = http.params;
    httplib::detail::parse_query_text(form, fields);
    Request request{http.path};
    for (const auto& [name, value] : fields) Field(request.fields)[name] = value;
    return request;
}

void Send(const Response& response, httplib::Response& http) {
    std::this_thread::sleep_for(std::chrono::duration<double>(response.delaySeconds));
    // Left unset, it becomes 206 where a range was asked for.
    if (response.status != 200) http.status = response.status;
    if (!response.isCut) return http.set_content(response.body, response.type);
    http.set_content_provider(response.body.size(), response.type,
                              [body = response.body](size_t, size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                              });
}

}  // namespace

void Listen(Service& service, ListenOptions options, const std::function<void(std::string)>& onListening) {
    const auto readTimeout = std::chrono::duration<double>(options.readTimeoutSeconds);
    GuardedServer server(std::chrono::duration_cast<Clock::duration>(readTimeout));
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kBodyLimit);
    server.set_read_timeout(std::chrono::duration_cast<std::chrono::microseconds>(readTimeout));
    server.set_keep_alive_timeout(std::max<time_t>(1, std::lround(options.readTimeoutSeconds)));
    // The library's own options would let two services share one port.
    int listener = -1;
    server.set_socket_options([&](int socket) {
        int on = 1;
        setsockopt(listener = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        Send(service.Answer(ReadRequest(request, "")), response);
    });
    // Without a content reader, forms are capped at 8 KiB.
    server.Post(
        ".*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            // A body that trickles in keeps each wait short, so its whole time is limited too.
            const auto deadline = std::chrono::steady_clock::now() + readTimeout;
            std::string body;
            const bool isWhole = read([&](const char* bytes, size_t size) {
                return body.append(bytes, size).size() <= kBodyLimit && std::chrono::steady_clock::now() < deadline;
            });
            if (!isWhole) return Send({.status = 400}, response);
            bool isCommand = options.takesCommands && request.path == "/control";
            Send(isCommand ? service.RunCommand(body) : service.Answer(ReadRequest(request, body)), response);
        });

    const int port = options.port;
    int bound = port == 0 ? server.bind_to_any_port(kHost) : server.bind_to_port(kHost, port) ? port : -1;
    if (bound < 0) throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    listen(listener, SOMAXCONN);  // the library's backlog is 5
    onListening(std::string("http://") + kHost + ":" + std::to_string(bound));
    server.listen_after_bind();
}
