// The way to a web server for the network thread: the lookup of its name and a connection to it, through a proxy if
// need be, ready for requests.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/data/Url.h"
#include "platform/io/HttpSocket.h"
#include "platform/io/HttpWire.h"

// The system's resolver, asked on a thread of its own, since it may wait long on a name. Addresses are kept a minute,
// a failure only for the exchanges that wait for it now.
class HttpNames {
public:
    using Clock = std::chrono::steady_clock;

    struct Known {
        std::vector<SocketAddress> addresses;
        std::string error;
        Clock::time_point when;
    };

    // `answered` is called on the resolver's thread once an answer is there to find.
    explicit HttpNames(void (*answered)()) : answered_(answered) {}

    // Null while it is being looked up. An address needs no lookup.
    const Known* Find(const std::string& host, int port);

private:
    struct Shared;

    void Ask(const std::string& host, int port, const std::string& key);
    static void Serve(Shared& shared, void (*answered)());
    void TakeAnswers();

    void (*const answered_)();
    std::shared_ptr<Shared> shared_;
    std::map<std::string, Known> known_;
    std::set<std::string> asking_;
};

// Where a connection leads: the server, and the proxy on the way if there is one.
struct HttpRoute {
    HttpRoute(const Url& target, std::optional<Url> via);

    Url target;
    std::optional<Url> proxy;
    std::string key;  // the same for routes that a connection may serve alike
};

// A connection to a server, made once and kept for further exchanges while the server keeps it.
class HttpConnection {
public:
    explicit HttpConnection(HttpRoute to);

    // Takes the steps to a connection ready for a request (lookup, connection, tunnel, handshake), as far as they go
    // without waiting.
    HttpSocket::Io Advance(HttpNames& names);
    const std::string& Error() const { return error_; }

    const HttpRoute route;
    HttpSocket socket;
    HttpNames::Clock::time_point idleSince;

private:
    enum class Stage { LookingUp, Connecting, Tunnelling, Handshaking, Ready };

    const Url& Next() const { return route.proxy ? *route.proxy : route.target; }
    HttpSocket::Io Fail(std::string error);
    HttpSocket::Io StartAttempt();
    void Connected();
    void StartSecurity();
    HttpSocket::Io Tunnel();

    Stage stage_ = Stage::LookingUp;
    std::vector<SocketAddress> addresses_;
    size_t tried_ = 0;
    HttpNames::Clock::time_point attemptStart_;
    std::string tunnelRequest_;
    size_t tunnelSent_ = 0;
    std::unique_ptr<HttpAnswerReader> tunnelAnswer_;
    std::string error_;
};
