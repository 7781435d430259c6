/*
 * Looks up addresses and moves bytes over a non-blocking TCP socket, in the clear or through
 * OpenSSL. Connect comes first, then FinishConnect if it had to wait, then StartTls and Handshake
 * for a secure connection, and then Send and Receive. A step that would block notes in events_
 * what poll() should watch for and returns Waits, after which the same step is called again. Once
 * tls_ is set, Send and Receive go through it, and TlsOutcome maps the library's results to the
 * same outcomes that the plain calls give.
 */
#include "platform/io/HttpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t kReceiveBytes = 64 << 10;

// One for all connections: the system's certificates, and nothing older than TLS 1.2.
SSL_CTX* ClientContext() {
    // Made on first use and kept until the process ends, so the certificates are not set up anew
    // for each connection.
    static SSL_CTX* context = [] {
        SSL_CTX* made = SSL_CTX_new(TLS_client_method());
        SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION);
        SSL_CTX_set_default_verify_paths(made);
        SSL_CTX_set_verify(made, SSL_VERIFY_PEER, nullptr);
        // Partial writes let Send count what has gone so far. The moving buffer lets a write that
        // had to wait be repeated from another address, as long as the bytes are the same.
        SSL_CTX_set_mode(made, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        // The protocol list wants a length byte before each name: 8, then the eight characters of
        // http/1.1. The string's closing zero is not part of it, so 9 of the 10 bytes are passed.
        static constexpr unsigned char kHttp11[] = "\x08http/1.1";
        SSL_CTX_set_alpn_protos(made, kHttp11, sizeof kHttp11 - 1);
        return made;
    }();
    return context;
}

bool IsAddress(const std::string& host) {
    // Sixteen bytes, which also leaves room for the four of an IPv4 address.
    in6_addr address;
    return inet_pton(AF_INET, host.c_str(), &address) == 1 || inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

}  // namespace

std::vector<SocketAddress> LookUp(const std::string& host, int port, bool numericOnly, std::string& error) {
    addrinfo hints{.ai_flags = AI_ADDRCONFIG | (numericOnly ? AI_NUMERICHOST : 0), .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    // A machine with no address but loopback's counts as having none of either kind.
    if (failure == EAI_NONAME || failure == EAI_ADDRFAMILY) {
        hints.ai_flags &= ~AI_ADDRCONFIG;
        failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    }
    std::vector<SocketAddress> addresses;
    if (failure != 0) {
        // With numericOnly a failure just means that the host is a name, so the error is left as
        // it was.
        if (!numericOnly) error = "Cannot find the address of " + host + ": " + gai_strerror(failure);
        return addresses;
    }
    for (addrinfo* each = found; each; each = each->ai_next) {
        SocketAddress address{.size = each->ai_addrlen};
        // Copied out because freeaddrinfo releases the list. The size is kept as well, since it
        // differs between IPv4 and IPv6 and connect() needs it.
        std::memcpy(&address.address, each->ai_addr, each->ai_addrlen);
        addresses.push_back(address);
    }
    freeaddrinfo(found);
    return addresses;
}

HttpSocket::~HttpSocket() {
    Close();
}

// May be called repeatedly, as both members are reset. SSL_free does not close the descriptor,
// because SSL_set_fd leaves it to its owner, so it is closed separately.
void HttpSocket::Close() {
    if (tls_) SSL_free(tls_);
    tls_ = nullptr;
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
}

// The error number is passed in because it comes from errno in some callers and from SO_ERROR in
// FinishConnect.
HttpSocket::Io HttpSocket::SystemFailure(const char* action, int number) {
    error_ = std::string(action) + ' ' + peer_ + ": " + std::strerror(number);
    return Io::Failed;
}

HttpSocket::Io HttpSocket::Connect(const SocketAddress& address) {
    Close();
    const sockaddr* generic = reinterpret_cast<const sockaddr*>(&address.address);
    descriptor_ = socket(generic->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) return SystemFailure("Cannot connect to", errno);
    int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    while (connect(descriptor_, generic, address.size) != 0) {
        // The usual result on a non-blocking socket. The socket becomes writable once the attempt
        // has ended, well or badly.
        if (errno == EINPROGRESS) {
            events_ = POLLOUT;
            return Io::Waits;
        }
        if (errno != EINTR) return SystemFailure("Cannot connect to", errno);
    }
    return Io::Done;
}

HttpSocket::Io HttpSocket::FinishConnect() {
    pollfd ready{.fd = descriptor_, .events = POLLOUT};
    // A timeout of 0 only looks and does not wait.
    if (poll(&ready, 1, 0) == 0) return Io::Waits;
    int failure = 0;
    socklen_t size = sizeof failure;
    // A failed attempt also makes the socket ready, so only SO_ERROR tells the two apart; 0 means
    // connected.
    getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &failure, &size);
    return failure == 0 ? Io::Done : SystemFailure("Cannot connect to", failure);
}

void HttpSocket::StartTls(const std::string& host) {
    host_ = host;
    tls_ = SSL_new(ClientContext());
    SSL_set_fd(tls_, descriptor_);
    // An address is matched against the IP entries of the certificate. It is not sent as the
    // server name, since that extension carries host names only.
    if (IsAddress(host)) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls_), host.c_str());
    } else {
        SSL_set_tlsext_host_name(tls_, host.c_str());
        SSL_set1_host(tls_, host.c_str());
    }
    SSL_set_connect_state(tls_);
}

HttpSocket::Io HttpSocket::Handshake() {
    // OpenSSL's error queue belongs to the thread, not the connection, and SSL_get_error reads it,
    // so an entry left by another connection would spoil the outcome.
    ERR_clear_error();
    Io outcome = TlsOutcome(SSL_do_handshake(tls_), "The secure connection to");
    if (outcome == Io::Failed || outcome == Io::Closed) {
        // If the certificate was the cause, its verdict replaces the general TLS message. A close
        // during the handshake counts as a failure too.
        if (long verdict = SSL_get_verify_result(tls_); verdict != X509_V_OK)
            error_ = "The certificate of " + host_ + " is not trusted: " + X509_verify_cert_error_string(verdict);
        return Io::Failed;
    }
    return outcome;
}

// Must directly follow the call that gave the result, since it reads the thread's error queue and
// errno.
HttpSocket::Io HttpSocket::TlsOutcome(int result, const char* action) {
    switch (SSL_get_error(tls_, result)) {
        case SSL_ERROR_NONE: return Io::Done;
        // TLS may have to read in order to write, or the reverse, so the event comes from the
        // library and not from the direction of the call.
        case SSL_ERROR_WANT_READ: events_ = POLLIN; return Io::Waits;
        case SSL_ERROR_WANT_WRITE: events_ = POLLOUT; return Io::Waits;
        case SSL_ERROR_ZERO_RETURN:
            error_ = "The server closed the connection";
            hasEndedCleanly_ = true;
            return Io::Closed;
        case SSL_ERROR_SYSCALL:
            if (errno == 0 || errno == ECONNRESET || errno == EPIPE) {
                error_ = "The server closed the connection";
                return Io::Closed;
            }
            return SystemFailure(action, errno);
        default: {
            // Servers often hang up without the secure goodbye. An answer framed by its length or its chunks still
            // tells whether it came whole; one that runs to the close does not, since anyone on the way could have
            // cut it (`HasEndedCleanly`).
            if (ERR_GET_REASON(ERR_peek_error()) == SSL_R_UNEXPECTED_EOF_WHILE_READING) {
                error_ = "The server closed the connection";
                return Io::Closed;
            }
            char reason[256];
            ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
            error_ = std::string(action) + ' ' + peer_ + " failed: " + reason;
            return Io::Failed;
        }
    }
}

// The caller keeps `sent` between calls. If 4 of 10 bytes went before a wait, the next call starts
// at offset 4 with 6 left.
HttpSocket::Io HttpSocket::Send(std::string_view bytes, size_t& sent) {
    while (sent < bytes.size()) {
        const char* from = bytes.data() + sent;
        const size_t size = bytes.size() - sent;
        if (tls_) {
            ERR_clear_error();
            // TlsOutcome takes an errno of 0 for a close, so a value left by an earlier call must
            // not remain.
            errno = 0;
            size_t written = 0;
            int result = SSL_write_ex(tls_, from, size, &written);
            if (result <= 0) return TlsOutcome(result, "Cannot send to");
            sent += written;
            continue;
        }
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE instead of
        // giving EPIPE.
        ssize_t written = send(descriptor_, from, size, MSG_NOSIGNAL);
        if (written >= 0) {
            sent += static_cast<size_t>(written);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            events_ = POLLOUT;
            return Io::Waits;
        } else if (errno == EPIPE || errno == ECONNRESET) {
            error_ = "The server closed the connection";
            return Io::Closed;
        } else if (errno != EINTR) {
            return SystemFailure("Cannot send to", errno);
        }
    }
    return Io::Done;
}

HttpSocket::Io HttpSocket::Receive(std::string& into) {
    const size_t before = into.size();
    // Grown by the most that one call takes, then cut to what came. With 100 bytes there and 1,500
    // received, it goes to 65,636 and back to 1,600; if nothing came, it ends as it was.
    into.resize(before + kReceiveBytes);
    char* to = into.data() + before;
    Io outcome;
    if (tls_) {
        ERR_clear_error();
        errno = 0;
        size_t read = 0;
        int result = SSL_read_ex(tls_, to, kReceiveBytes, &read);
        into.resize(before + read);
        outcome = result > 0 ? Io::Done : TlsOutcome(result, "Cannot receive from");
    } else {
        ssize_t read;
        while ((read = recv(descriptor_, to, kReceiveBytes, 0)) < 0 && errno == EINTR) {
        }
        into.resize(before + std::max<ssize_t>(read, 0));
        if (read > 0) {
            outcome = Io::Done;
        } else if (read == 0 || errno == ECONNRESET) {
            error_ = "The server closed the connection";
            // A read of 0 is an orderly close, while a reset is not, which matters for a body that
            // ends only with the connection.
            hasEndedCleanly_ = read == 0;
            outcome = Io::Closed;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            events_ = POLLIN;
            outcome = Io::Waits;
        } else {
            outcome = SystemFailure("Cannot receive from", errno);
        }
    }
    return outcome;
}

bool HttpSocket::IsStale() const {
    pollfd ready{.fd = descriptor_, .events = POLLIN};
    // An idle connection has nothing to read, so any readiness means a close, an error or unasked
    // bytes. SSL_pending finds bytes already decrypted inside the library, which poll() cannot
    // see.
    return descriptor_ < 0 || poll(&ready, 1, 0) != 0 || (tls_ && SSL_pending(tls_) > 0);
}
