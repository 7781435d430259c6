// The network thread behind Http.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/io/Background.h"
#include "platform/io/Http.h"

struct HttpResult {
    int status = 0;
    std::string body, error;
    Url::Fields headers;  // by lower-case name
    std::error_code saveError;
};

// What the caller's thread and the network thread share of one exchange.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request) : request(std::move(request)) {}

    // From either thread; only the first call counts. The network thread drops a transfer that has ended.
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

namespace HttpTransport {

void Start(std::shared_ptr<HttpTransfer> transfer);

}
