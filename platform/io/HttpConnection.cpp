/*
 * Finds server addresses on a separate thread and takes a connection step by step to the point
 * where a request can be sent. Advance is a state machine: it asks HttpNames::Find for addresses,
 * tries them in turn on one socket, opens a tunnel if the route has a proxy, and does the TLS
 * handshake for https. A step that would block returns Waits and keeps its place in the members,
 * so Advance is simply called again. The resolver's thread and the caller of Find share only the
 * queues in Shared, under its mutex.
 */
#include "platform/io/HttpConnection.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>

namespace {

using Clock = HttpNames::Clock;
using Io = HttpSocket::Io;

constexpr auto kNamesKept = std::chrono::seconds(60), kFailuresKept = std::chrono::seconds(1);
/// An address that neither answers nor refuses gives way to the host's next one after this long.
constexpr auto kNextAddressAfter = std::chrono::seconds(5);

}  // namespace

// Owned jointly with the detached thread, so the queues stay valid for it even after the HttpNames
// is gone.
struct HttpNames::Shared {
    std::mutex mutex;
    std::condition_variable asked;
    std::deque<std::tuple<std::string, int, std::string>> questions;
    std::vector<std::pair<std::string, Known>> answers;
};

// The pointer leads into known_ and holds until a later call replaces or erases that entry, so a
// caller copies what it needs at once, as Advance does.
const HttpNames::Known* HttpNames::Find(const std::string& host, int port) {
    const std::string key = host + ' ' + std::to_string(port);
    TakeAnswers();
    if (auto known = known_.find(key); known != known_.end()) {
        const auto kept = known->second.error.empty() ? kNamesKept : kFailuresKept;
        if (Clock::now() - known->second.when < kept) return &known->second;
        // Falls through to a new question, so an expired name gives null again until its new
        // answer comes.
        known_.erase(known);
    }
    std::string error;
    // A numeric address is answered here without the thread. A failure only means that the host is
    // a name, so the error is not looked at.
    if (std::vector<SocketAddress> addresses = LookUp(host, port, true, error); !addresses.empty())
        return &(known_[key] = {std::move(addresses), "", Clock::now()});
    Ask(host, port, key);
    return nullptr;
}

void HttpNames::Ask(const std::string& host, int port, const std::string& key) {
    // The key stays in asking_ until TakeAnswers removes it, so exchanges that want the same host
    // and port meanwhile share one lookup.
    if (!asking_.insert(key).second) return;
    if (!shared_) {
        shared_ = std::make_shared<Shared>();
        std::thread([shared = shared_, answered = answered_] { Serve(*shared, answered); }).detach();
    }
    std::lock_guard lock(shared_->mutex);
    shared_->questions.emplace_back(host, port, key);
    shared_->asked.notify_one();
}

// Left running at exit, as a lookup cannot be stopped.
void HttpNames::Serve(Shared& shared, void (*answered)()) {
    while (true) {
        std::unique_lock lock(shared.mutex);
        shared.asked.wait(lock, [&] { return !shared.questions.empty(); });
        auto [host, port, key] = std::move(shared.questions.front());
        shared.questions.pop_front();
        // The lookup may take long, and Find needs this mutex on the caller's thread, so it is not
        // held meanwhile.
        lock.unlock();
        Known known;
        known.addresses = LookUp(host, port, false, known.error);
        // Keeps the rule that Advance relies on: an answer without an error has at least one
        // address.
        if (known.addresses.empty() && known.error.empty()) known.error = "Cannot find the address of " + host;
        known.when = Clock::now();
        lock.lock();
        shared.answers.emplace_back(key, std::move(known));
        lock.unlock();
        // Called after the answer is queued and the mutex released, so the thread it wakes finds
        // the answer there.
        answered();
    }
}

void HttpNames::TakeAnswers() {
    if (!shared_) return;
    std::lock_guard lock(shared_->mutex);
    for (auto& [key, known] : shared_->answers) {
        asking_.erase(key);
        known_[key] = std::move(known);
    }
    shared_->answers.clear();
}

HttpRoute::HttpRoute(const Url& target, std::optional<Url> via) : target(target), proxy(std::move(via)) {
    // The proxy is part of the key, so a tunnel is not taken for a direct connection to the same
    // server.
    key = target.scheme + "://" + HttpWire::Authority(target, true);
    if (proxy) key += " via " + HttpWire::Authority(*proxy, true);
}

// The socket's errors name the first hop, which is the proxy if there is one. Next() reads route
// here, so route must stay declared before socket.
HttpConnection::HttpConnection(HttpRoute to) : route(std::move(to)), socket(HttpWire::Authority(Next(), true)) {}

Io HttpConnection::Advance(HttpNames& names) {
    while (true) {
        switch (stage_) {
            case Stage::LookingUp: {
                const HttpNames::Known* known = names.Find(Next().host, Next().port);
                if (!known) return Io::Waits;
                if (!known->error.empty()) return Fail(known->error);
                addresses_ = known->addresses;
                // Set before StartAttempt, which may connect at once and move the stage further on
                // through Connected.
                stage_ = Stage::Connecting;
                if (Io started = StartAttempt(); started != Io::Done) return started;
                break;
            }
            case Stage::Connecting: {
                Io connected = socket.FinishConnect();
                // The last address has no successor, so it is not given up for slowness. With two
                // addresses, the first (tried_ 0) yields after 5 seconds, while the second (tried_
                // 1, 1 + 1 >= 2) waits until the system reports an outcome.
                const bool isLast = tried_ + 1 >= addresses_.size();
                if (connected == Io::Waits && (isLast || Clock::now() - attemptStart_ < kNextAddressAfter))
                    return Io::Waits;
                if (connected != Io::Done) {
                    if (++tried_ >= addresses_.size()) return Fail(socket.Error());
                    if (Io started = StartAttempt(); started != Io::Done) return started;
                    break;
                }
                Connected();
                break;
            }
            case Stage::Tunnelling:
                if (Io tunnelled = Tunnel(); tunnelled != Io::Done) return tunnelled;
                break;
            case Stage::Handshaking:
                if (Io handshaken = socket.Handshake(); handshaken != Io::Done) {
                    return handshaken == Io::Waits ? Io::Waits : Fail(socket.Error());
                }
                stage_ = Stage::Ready;
                break;
            case Stage::Ready: return Io::Done;
        }
    }
}

Io HttpConnection::Fail(std::string error) {
    error_ = std::move(error);
    return Io::Failed;
}

// Tries the addresses in turn from the one to try next, until one connects or waits.
Io HttpConnection::StartAttempt() {
    // While an attempt waits, tried_ stays on its address; the Connecting stage moves it on. If
    // all are refused, the error of the last one is reported.
    for (; tried_ < addresses_.size(); ++tried_) {
        attemptStart_ = Clock::now();
        Io started = socket.Connect(addresses_[tried_]);
        if (started == Io::Waits) return Io::Waits;
        if (started == Io::Done) {
            Connected();
            return Io::Done;
        }
    }
    return Fail(socket.Error());
}

void HttpConnection::Connected() {
    if (route.proxy) {
        stage_ = Stage::Tunnelling;
        const std::string authority = HttpWire::Authority(route.target, true);
        tunnelRequest_ = HttpWire::RequestText("CONNECT", route.target, authority, {{"Host", authority}}, "");
        tunnelAnswer_ = std::make_unique<HttpAnswerReader>(0, true);
    } else {
        StartSecurity();
    }
}

void HttpConnection::StartSecurity() {
    stage_ = route.target.scheme == "https" ? Stage::Handshaking : Stage::Ready;
    // Through a proxy, TLS runs inside the tunnel, and the certificate is checked against the
    // target's host, not the proxy's.
    if (stage_ == Stage::Handshaking) socket.StartTls(route.target.host);
}

Io HttpConnection::Tunnel() {
    // On a repeated call with everything sent, Send returns Done at once, and the wait for the
    // answer goes on.
    if (Io sent = socket.Send(tunnelRequest_, tunnelSent_); sent != Io::Done) {
        return sent == Io::Waits ? sent : Fail(socket.Error());
    }
    while (tunnelAnswer_->GetState() == HttpAnswerReader::State::Head) {
        std::string bytes;
        Io received = socket.Receive(bytes);
        if (received == Io::Waits) return received;
        if (received != Io::Done) return Fail("The proxy closed the connection");
        tunnelAnswer_->Read(bytes);
    }
    const std::string proxy = HttpWire::Authority(*route.proxy, true);
    if (tunnelAnswer_->GetState() == HttpAnswerReader::State::Failed)
        return Fail("The proxy " + proxy + " gave a bad answer: " + tunnelAnswer_->error);
    // Any 2xx opens the tunnel: 200 / 100 is 2, while 407 / 100 is 4 and fails.
    if (tunnelAnswer_->status / 100 != 2)
        return Fail("The proxy " + proxy + " refused the connection: HTTP " + std::to_string(tunnelAnswer_->status));
    tunnelAnswer_.reset();
    StartSecurity();
    return Io::Done;
}
