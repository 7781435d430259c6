// One HTTP exchange: started when it is made, polled from the main thread, and cancelled when it is destroyed.
// Certificates are verified, and plain http is accepted for loopback only, after a redirect too.
//
//     Http http({.url = url, .form = {{"param", text}}, .timeoutSeconds = 8});
//     while (!http.IsDone()) co_await ...a frame...;
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/Url.h"
#include "platform/io/Files.h"

struct HttpRequest {
    static constexpr int64_t kMostReplyBytes = int64_t{8} << 20;

    std::string url;
    Url::Fields form;                 // makes it a POST of these fields
    std::optional<std::string> body;  // makes it a POST of these bytes
    Url::Fields headers;
    double timeoutSeconds = 0;  // for the whole exchange, on Clock::RealTime(); 0 is no limit
    // A longer body, unpacked, fails the exchange as soon as it is known to be longer, so that no answer can fill the
    // memory or the disk.
    int64_t mostBytes = kMostReplyBytes;
    // Streams the body of a 2xx answer into this file, which appears whole or not at all; Body() then stays empty.
    Files::Path saveTo;
    // Work that the caller would start on a 2xx body as soon as it had it, such as decoding a picture. It runs on a
    // worker once the body is whole (and saved), and the exchange reports only when it is done, so the caller finds
    // both at one look instead of a frame apart. The network thread goes on meanwhile, so no other exchange waits for
    // it. It is given the body also when it was saved, and must not throw.
    std::function<void(const std::string& body)> prepare;
};

class Http {
public:
    static constexpr int kOk = 200;
    static constexpr int kTimedOut = 408;
    static constexpr int kFailed = -1;  // no complete answer: a refused address or connection, a bad certificate, a
                                        // body longer than allowed

    explicit Http(HttpRequest request);
    Http(Http&&) noexcept;
    Http& operator=(Http&&) noexcept;
    ~Http();

    bool IsDone() const { return Status() != 0; }
    int Status() const;      // 0 while it runs; then the server's status, kTimedOut or kFailed
    float Progress() const;  // 0 to 1; it grows with every byte, also when the server names no length

    // Empty while it runs.
    const std::string& Body() const;
    std::string TakeBody();
    std::string Error() const;  // also empty after a 2xx answer, unless its body could not be saved
    std::string Header(const std::string& name) const;
    // Why `saveTo` could not be written; the status is then the server's.
    std::error_code SaveError() const;

    // Told of each exchange once, by the poll that first finds it ended.
    using Observer = std::function<void(const std::string& url, int status)>;
    static void SetObserver(Observer observer);

private:
    struct Exchange;

    std::unique_ptr<Exchange> exchange_;
};
