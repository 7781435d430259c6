#include "platform/io/HttpTransport.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

#include "platform/data/Text.h"
#include "platform/io/HttpConnection.h"
#include "platform/io/HttpProxy.h"
#include "platform/io/Memory.h"
#include "platform/io/Workers.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr int kMaxRedirects = 8;
/// A screen's first pictures, a dozen or more, come side by side.
constexpr size_t kConnectionsPerHost = 12;
/// A server may close a kept-alive connection once it has been idle a while (the local service after 2 s), and a body
/// sent on one that it closed as the body went out cannot be sent again (see Exchange::Lost). Connections idle longer
/// than this are closed, so that a call never races the server's close.
constexpr auto kMostIdle = std::chrono::seconds(1);
constexpr int kBusyPollMilliseconds = 100, kIdlePollMilliseconds = 60'000;
constexpr const char* kInsecureAddress = "The address must be https, or http on this machine";
constexpr const char* kLostBeforeAnswer = "The connection closed before the answer came";

// What wakes the network thread's poll: an arrival, a lookup's answer, a transfer that the caller ended, closing.
std::atomic<int> wakeDescriptor = -1;

void WakeNetwork() {
    if (int descriptor = wakeDescriptor; descriptor >= 0) {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t written = write(descriptor, &one, sizeof one);
    }
}

class Pool;

// One transfer on the network thread: its requests, one for each redirect, and the answer to each.
class Exchange {
public:
    Exchange(std::shared_ptr<HttpTransfer> transfer, HttpProxies proxies)
        : transfer_(std::move(transfer)),
          proxies_(std::move(proxies)),
          first_(*Url::Parse(transfer_->request.url)),
          url_(first_),
          headers_(transfer_->request.headers) {
        const HttpRequest& request = transfer_->request;
        posts_ = request.body || !request.form.empty();
        if (posts_) body_ = request.body ? *request.body : Url::BuildQuery(request.form);
        StartHop();
    }

    /// Also once its body is with a worker: the network has no more to do for it.
    bool HasEnded() const { return isPreparing_ || transfer_->HasEnded(); }

    // Goes as far as it can without waiting.
    void Step(Pool& pool, HttpNames& names);

    // What its connection waits for, if it has one that does.
    std::optional<pollfd> Waits() const {
        if (!connection_ || connection_->socket.Descriptor() < 0) return std::nullopt;
        return pollfd{.fd = connection_->socket.Descriptor(), .events = connection_->socket.Events()};
    }

    const HttpRoute* RouteInUse() const { return connection_ ? &connection_->route : nullptr; }

private:
    using Io = HttpSocket::Io;

    void StartHop();
    // The connection closed or failed with nothing of the answer come; true when the request goes again.
    bool Lost(std::string error);
    void Take();
    // The answer is whole; true when a redirect leads on.
    bool Answered(Pool& pool);
    bool Redirect();
    void Complete();
    void Fail(std::string error);
    void Prepare(HttpResult result);

    const std::shared_ptr<HttpTransfer> transfer_;
    const HttpProxies proxies_;
    const Url first_;
    Url url_;
    Url::Fields headers_;
    bool posts_ = false;
    std::string body_;
    int hops_ = 0;

    std::unique_ptr<HttpConnection> connection_;
    std::string request_;
    size_t sent_ = 0;
    bool isReused_ = false, retried_ = false, isAnswered_ = false;
    std::unique_ptr<HttpAnswerReader> answer_;
    bool hasHead_ = false, follows_ = false, saves_ = false;

    std::string kept_;  // the body for the caller or for `prepare`
    std::optional<Files::Writer> file_;
    bool isPreparing_ = false;
};

// The connections of all exchanges, with those that are idle, and the limit for each server.
class Pool {
public:
    explicit Pool(const std::list<std::unique_ptr<Exchange>>& exchanges) : exchanges_(exchanges) {}

    // A connection that is idle or new for the route; null while the server has as many as it may.
    std::unique_ptr<HttpConnection> Take(const HttpRoute& route, bool fresh, bool& isReused) {
        for (auto idle = idle_.begin(); idle != idle_.end() && !fresh;) {
            if ((*idle)->route.key != route.key) {
                ++idle;
                continue;
            }
            std::unique_ptr<HttpConnection> connection = std::move(*idle);
            idle = idle_.erase(idle);
            if (Steady::now() - connection->idleSince <= kMostIdle && !connection->socket.IsStale()) {
                isReused = true;
                return connection;
            }
        }
        size_t count = std::ranges::count_if(idle_, [&](const auto& idle) { return idle->route.key == route.key; });
        for (const auto& exchange : exchanges_) {
            if (const HttpRoute* used = exchange->RouteInUse(); used && used->key == route.key) ++count;
        }
        if (count >= kConnectionsPerHost) {
            // An idle one gives way to one that has work.
            auto idle = std::ranges::find_if(idle_, [&](const auto& each) { return each->route.key == route.key; });
            if (idle == idle_.end()) return nullptr;
            idle_.erase(idle);
        }
        isReused = false;
        return std::make_unique<HttpConnection>(route);
    }

    void GiveBack(std::unique_ptr<HttpConnection> connection) {
        connection->idleSince = Steady::now();
        idle_.push_back(std::move(connection));
    }

    // Closes those idle too long; says whether any are left.
    bool CloseOld() {
        std::erase_if(idle_, [](const auto& idle) { return Steady::now() - idle->idleSince > kMostIdle; });
        return !idle_.empty();
    }

private:
    const std::list<std::unique_ptr<Exchange>>& exchanges_;
    std::list<std::unique_ptr<HttpConnection>> idle_;
};

void Exchange::StartHop() {
    request_.clear();
    sent_ = 0;
    isReused_ = retried_ = isAnswered_ = false;
    answer_ = std::make_unique<HttpAnswerReader>(transfer_->request.mostBytes);
    hasHead_ = follows_ = saves_ = false;
    kept_.clear();
}

void Exchange::Step(Pool& pool, HttpNames& names) {
    while (!HasEnded()) {
        if (!connection_) {
            std::string error;
            std::optional<Url> proxy = proxies_.For(url_, error);
            if (!error.empty()) return Fail(error);
            connection_ = pool.Take(HttpRoute(url_, std::move(proxy)), retried_, isReused_);
            if (!connection_) return;
        }
        if (Io ready = connection_->Advance(names); ready != Io::Done) {
            if (ready == Io::Failed) Fail(connection_->Error());
            return;
        }
        if (request_.empty())
            request_ = HttpWire::RequestText(posts_ ? "POST" : "GET", url_, HttpWire::Target(url_), headers_, body_);
        if (Io sent = connection_->socket.Send(request_, sent_); sent != Io::Done) {
            if (sent == Io::Waits) return;
            if (Lost(connection_->socket.Error())) continue;
            return;
        }
        while (true) {
            std::string bytes;
            Io received = connection_->socket.Receive(bytes);
            if (received == Io::Waits) return;
            if (received == Io::Done) {
                isAnswered_ = true;
                answer_->Read(bytes);
            } else if (!isAnswered_) {
                if (Lost(connection_->socket.Error())) break;
                return;
            } else if (received == Io::Closed) {
                answer_->Close(connection_->socket.HasEndedCleanly());
            } else {
                return Fail(connection_->socket.Error());
            }
            Take();
            if (HasEnded()) return;
            if (answer_->GetState() == HttpAnswerReader::State::Failed) return Fail(answer_->error);
            if (answer_->GetState() == HttpAnswerReader::State::Done) {
                if (Answered(pool)) break;
                return;
            }
        }
    }
}

bool Exchange::Lost(std::string error) {
    connection_.reset();
    // Only a reused connection may have been closed by the server as the request went out, and only a request
    // without a body may go again: a server that had acted on the first would act again. The caller hears of the
    // failure instead and may ask again, saying that it is a retry.
    if (!isReused_ || posts_ || retried_) {
        Fail(isReused_ ? kLostBeforeAnswer : error);
        return false;
    }
    StartHop();
    retried_ = true;
    return true;
}

// The body of a 2xx answer goes to the file to be saved, if any, and stays in memory only for `prepare`; others stay
// in memory, to be read as an error. That of a redirect that is followed goes nowhere.
void Exchange::Take() {
    const HttpRequest& request = transfer_->request;
    if (!hasHead_ && answer_->HasHead()) {
        hasHead_ = true;
        const int status = answer_->status;
        follows_ = (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) &&
                   answer_->headers.Find("location");
        saves_ = !follows_ && !request.saveTo.empty() && status / 100 == 2;
    }
    std::string bytes = std::exchange(answer_->body, {});
    if (follows_ || bytes.empty()) return;
    if (saves_) {
        try {
            if (!file_) file_.emplace(request.saveTo);
            file_->Append(bytes);
        } catch (const FileError& error) {
            // The server answered; only the disk failed.
            file_.reset();
            connection_.reset();
            transfer_->End({.status = answer_->status,
                            .error = "Cannot save " + request.saveTo.string() + ": " + error.code().message(),
                            .saveError = error.code()});
            return;
        }
        if (request.prepare) kept_ += bytes;
    } else {
        kept_ += bytes;
    }
    // Without a length the value creeps towards 1, so that callers can still tell a live download from a stalled one.
    constexpr double kHalfWayBytes = 1 << 20;
    const auto received = static_cast<double>(answer_->BodyBytesRead());
    const double total = answer_->Length() ? static_cast<double>(*answer_->Length()) : 0;
    transfer_->progress = static_cast<float>(std::min(1.0, received / (total > 0 ? total : received + kHalfWayBytes)));
}

bool Exchange::Answered(Pool& pool) {
    if (answer_->KeepsConnection()) {
        pool.GiveBack(std::move(connection_));
    } else {
        connection_.reset();
    }
    if (follows_) return Redirect();
    Complete();
    return false;
}

bool Exchange::Redirect() {
    const int status = answer_->status;
    if (++hops_ > kMaxRedirects) {
        Fail("More than " + std::to_string(kMaxRedirects) + " redirects");
        return false;
    }
    std::optional<Url> next = Url::Resolve(HttpWire::Address(url_), *answer_->headers.Find("location"));
    if (!next || !next->IsSecure() || (!first_.IsLoopback() && next->scheme != "https")) {
        Fail(next ? kInsecureAddress : "A redirect leads to a malformed address");
        return false;
    }
    // As browsers do, a form sent to a page that has moved is not sent on to the new one.
    if (posts_ && (status == 301 || status == 302 || status == 303)) {
        posts_ = false;
        body_.clear();
    }
    // Another server is not given what identifies the reader to this one.
    if (next->scheme != url_.scheme || next->host != url_.host || next->port != url_.port) {
        for (const std::string& name : headers_.Keys()) {
            if (Text::EqualsIgnoreCase(name, "Authorization") || Text::EqualsIgnoreCase(name, "Cookie"))
                headers_.erase(name);
        }
    }
    url_ = *std::move(next);
    StartHop();
    return true;
}

void Exchange::Complete() {
    const HttpRequest& request = transfer_->request;
    const int status = answer_->status;
    if (saves_) {
        try {
            if (!file_) file_.emplace(request.saveTo);  // an empty body
            file_->Finish();
        } catch (const FileError& error) {
            transfer_->End({.status = status, .error = error.what(), .saveError = error.code()});
            return;
        }
    }
    HttpResult result{.status = status, .body = std::exchange(kept_, {}), .headers = std::move(answer_->headers)};
    if (status / 100 != 2) result.error = "HTTP " + std::to_string(status);
    transfer_->progress = 1;
    if (status / 100 == 2 && request.prepare) return Prepare(std::move(result));
    transfer_->End(std::move(result));
}

void Exchange::Fail(std::string error) {
    // What was written of a body that failed is gone before the caller hears of it.
    file_.reset();
    connection_.reset();
    transfer_->End({.status = Http::kFailed, .error = std::move(error)});
}

void Exchange::Prepare(HttpResult result) {
    isPreparing_ = true;
    Workers::Post([transfer = transfer_, result = std::move(result)]() mutable {
        // A caller that gave up or timed out meanwhile has no use for it.
        if (!transfer->HasEnded()) transfer->request.prepare(result.body);
        if (!transfer->request.saveTo.empty()) result.body.clear();
        transfer->End(std::move(result));
    });
}

class NetworkThread {
public:
    NetworkThread() {
        // The TLS library cleans up at exit after whatever was made before it started: started here, it outlives this
        // thread, which hands back its own state of the library as it ends.
        OPENSSL_init_ssl(0, nullptr);
        wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        wakeDescriptor = wake_;
        thread_ = std::thread([this] { Serve(); });
    }

    ~NetworkThread() {
        closing_ = true;
        WakeNetwork();
        thread_.join();
        wakeDescriptor = -1;
        close(wake_);
    }

    void Add(std::shared_ptr<HttpTransfer> transfer) {
        HttpProxies proxies = HttpProxies::FromEnvironment();
        std::lock_guard lock(mutex_);
        arrivals_.emplace_back(std::move(transfer), std::move(proxies));
        WakeNetwork();
    }

private:
    void Serve() {
        // A secure connection that the server has closed raises SIGPIPE as it is written to, which would end the
        // program; here it stays pending on this thread.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        std::list<std::unique_ptr<Exchange>> exchanges;
        Pool pool(exchanges);
        HttpNames names(WakeNetwork);
        bool wasBusy = false;
        while (!closing_) {
            {
                std::lock_guard lock(mutex_);
                for (auto& [transfer, proxies] : arrivals_)
                    exchanges.push_back(std::make_unique<Exchange>(std::move(transfer), std::move(proxies)));
                arrivals_.clear();
            }
            for (auto& exchange : exchanges) exchange->Step(pool, names);
            // Dropping an exchange closes its connection.
            std::erase_if(exchanges, [](const auto& exchange) { return exchange->HasEnded(); });
            // What the exchanges' buffers took goes back to the system once none is left, as the workers' does.
            if (!exchanges.empty()) {
                wasBusy = true;
            } else if (std::exchange(wasBusy, false)) {
                Memory::GiveBackThisThread();
            }
            const bool hasIdle = pool.CloseOld();

            std::vector<pollfd> waits{{.fd = wake_, .events = POLLIN}};
            for (const auto& exchange : exchanges) {
                if (std::optional<pollfd> wait = exchange->Waits()) waits.push_back(*wait);
            }
            int timeout = !exchanges.empty() ? kBusyPollMilliseconds
                          : hasIdle          ? static_cast<int>(std::chrono::milliseconds(kMostIdle).count())
                                             : kIdlePollMilliseconds;
            poll(waits.data(), waits.size(), timeout);
            uint64_t count;
            [[maybe_unused]] ssize_t read = ::read(wake_, &count, sizeof count);
        }
        OPENSSL_thread_stop();
    }

    int wake_;
    std::mutex mutex_;
    std::vector<std::pair<std::shared_ptr<HttpTransfer>, HttpProxies>> arrivals_;
    std::atomic<bool> closing_ = false;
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

}  // namespace

void HttpTransfer::End(HttpResult outcome) {
    std::call_once(ending_, [&] {
        result = std::move(outcome);
        ended_ = true;
        activity_.reset();
    });
    // The network thread drops it at once, and hangs up if it was still talking.
    WakeNetwork();
}

void HttpTransport::Start(std::shared_ptr<HttpTransfer> transfer) {
    if (const char* objection = Objection(transfer->request)) {
        transfer->End({.status = Http::kFailed, .error = objection});
        return;
    }
    static NetworkThread network;
    network.Add(std::move(transfer));
}
