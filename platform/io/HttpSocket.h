// A connection to a web server, plain or secure, that never blocks: a step that cannot go on says so and what it waits
// for, and is taken again once poll() finds the socket ready. For the network thread alone.
#pragma once

#include <sys/socket.h>

#include <string>
#include <string_view>
#include <vector>

using SSL = struct ssl_st;

struct SocketAddress {
    sockaddr_storage address;
    socklen_t size;
};

// A host's addresses, IPv6 and IPv4, in the order to try them. Blocks while it asks the system's resolver, unless
// `numericOnly`, when a name that is not an address gives none. Empty on failure, with `error` set.
std::vector<SocketAddress> LookUp(const std::string& host, int port, bool numericOnly, std::string& error);

class HttpSocket {
public:
    enum class Io { Done, Waits, Closed, Failed };

    // `peer` names the far end in errors.
    explicit HttpSocket(std::string peer) : peer_(std::move(peer)) {}
    HttpSocket(const HttpSocket&) = delete;
    HttpSocket& operator=(const HttpSocket&) = delete;
    ~HttpSocket();

    // Starts a connection to the address; Done once it is made, the last one closed first.
    Io Connect(const SocketAddress& address);
    Io FinishConnect();
    // Begins TLS on the connection, with the certificate checked against the system's store and `host`.
    void StartTls(const std::string& host);
    Io Handshake();

    // `sent` counts the bytes of `bytes` that went; Done once all did.
    Io Send(std::string_view bytes, size_t& sent);
    // Adds what has come; Done when something did.
    Io Receive(std::string& into);
    // An idle connection that the server closed or wrote to, which no exchange should take.
    bool IsStale() const;

    int Descriptor() const { return descriptor_; }
    short Events() const { return events_; }  // what the last step that Waits waits for, for poll()
    bool IsSecure() const { return tls_ != nullptr; }
    // Whether the far end closed the connection as it should (for TLS, with its goodbye), rather than it breaking off.
    bool HasEndedCleanly() const { return hasEndedCleanly_; }
    const std::string& Error() const { return error_; }

private:
    void Close();
    Io SystemFailure(const char* action, int number);
    Io TlsOutcome(int result, const char* action);

    std::string peer_, host_;
    int descriptor_ = -1;
    SSL* tls_ = nullptr;
    short events_ = 0;
    bool hasEndedCleanly_ = false;
    std::string error_;
};
