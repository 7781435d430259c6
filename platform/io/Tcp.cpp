/*
 * Wraps blocking IPv4 sockets on the loopback address in objects that own their descriptor. System
 * calls that can block go through `Checked`, which repeats them after a signal and turns failure
 * into an exception. A listener binds and listens as it is built, then hands out accepted
 * connections as sockets with their own time-out. Closing a listener wakes its waiting thread but
 * keeps the descriptor until the object is destroyed.
 */
#include "platform/io/Tcp.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

constexpr int kBacklog = 10;

// Repeats a system call that a signal interrupted, and throws when it fails.
template <class Call>
auto Checked(const char* action, Call call) {
    while (true) {
        auto result = call();
        if (result >= 0) return result;
        // A send or receive that runs into the socket's time-out fails with EAGAIN, which would
        // read as "try again"; callers get ETIMEDOUT instead.
        if (errno != EINTR)
            throw std::system_error(errno == EAGAIN ? ETIMEDOUT : errno, std::generic_category(), action);
    }
}

int NewSocket() {
    return Checked("Cannot open a socket", [] { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); });
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

TcpSocket::TcpSocket(int descriptor) : descriptor_(descriptor) {}

// The moved-from socket is left with -1, which its destructor skips, so the descriptor is closed
// once.
TcpSocket::TcpSocket(TcpSocket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

TcpSocket::~TcpSocket() {
    if (descriptor_ >= 0) close(descriptor_);
}

TcpSocket TcpSocket::Connect(int port, double timeoutSeconds) {
    TcpSocket socket(NewSocket());
    // Must come before `connect`, which on Linux is bounded by the send time-out.
    socket.SetTimeout(timeoutSeconds);
    sockaddr_in address = Loopback(port);
    Checked("Cannot connect", [&] { return connect(socket.descriptor_, Generic(address), sizeof address); });
    return socket;
}

void TcpSocket::SetTimeout(double seconds) {
    // 1.5 seconds become 1500000 microseconds, split into 1 second and 500000 microseconds. Zero
    // means no time-out to the system.
    auto microseconds = static_cast<int64_t>(seconds * 1e6);
    timeval timeout{.tv_sec = microseconds / 1'000'000, .tv_usec = microseconds % 1'000'000};
    for (int option : {SO_SNDTIMEO, SO_RCVTIMEO}) setsockopt(descriptor_, SOL_SOCKET, option, &timeout, sizeof timeout);
}

void TcpSocket::Send(std::string_view bytes) {
    // The system may take just part of the bytes, so the rest is offered again, with a fresh
    // time-out for each call. MSG_NOSIGNAL makes a vanished peer an error here; otherwise SIGPIPE
    // would end the process.
    while (!bytes.empty()) {
        bytes.remove_prefix(
            Checked("Cannot send", [&] { return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }));
    }
}

std::string TcpSocket::Receive() {
    char buffer[16384];
    // Gives whatever has arrived, up to 16384 bytes; the pieces need not match the peer's sends. A
    // count of 0 means the peer has closed and yields the empty string.
    return {buffer, buffer + Checked("Cannot receive", [&] { return recv(descriptor_, buffer, sizeof buffer, 0); })};
}

std::string TcpSocket::ReceiveAll(size_t limit) {
    std::string all;
    for (std::string next; !(next = Receive()).empty();) {
        all += next;
        // Tested after appending, so memory can pass `limit` by one piece at most; exactly `limit`
        // bytes are accepted.
        if (all.size() > limit) throw std::system_error(EMSGSIZE, std::generic_category(), "Cannot receive");
    }
    return all;
}

TcpListener::TcpListener(int port) : socket_(NewSocket()) {
    int on = 1;
    // Set before `bind`, so that a restarted program can take its port again while old connections
    // still linger in TIME_WAIT.
    setsockopt(socket_.descriptor_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = Loopback(port);
    Checked("Cannot take the port", [&] { return bind(socket_.descriptor_, Generic(address), sizeof address); });
    Checked("Cannot listen", [&] { return listen(socket_.descriptor_, kBacklog); });
}

int TcpListener::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // Asks the system, because with port 0 the number is chosen there during `bind`.
    getsockname(socket_.descriptor_, Generic(address), &size);
    return ntohs(address.sin_port);
}

std::optional<TcpSocket> TcpListener::Accept(double timeoutSeconds) {
    try {
        TcpSocket peer(
            Checked("Cannot accept", [&] { return accept4(socket_.descriptor_, nullptr, nullptr, SOCK_CLOEXEC); }));
        peer.SetTimeout(timeoutSeconds);
        return peer;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::invalid_argument) return std::nullopt;  // no longer listening
        throw;
    }
}

std::optional<TcpSocket> TcpListener::AcceptWithin(double timeoutSeconds) {
    pollfd ready{.fd = socket_.descriptor_, .events = POLLIN};
    // Poll counts whole milliseconds: 0.25 seconds become 250, and less than 0.001 does not wait
    // at all. A signal starts the full wait anew.
    if (Checked("Cannot accept", [&] { return poll(&ready, 1, static_cast<int>(timeoutSeconds * 1000)); }) == 0)
        return std::nullopt;
    return Accept(timeoutSeconds);
}

void TcpListener::Close() {
    // Shut down, not closed: a closed descriptor's number could be reused at once, and a thread
    // still in `Accept` would then act on a stranger's file.
    shutdown(socket_.descriptor_, SHUT_RDWR);
}
