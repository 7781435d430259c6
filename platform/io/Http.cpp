#include "platform/io/Http.h"

#include "platform/data/Stopwatch.h"
#include "platform/data/Text.h"
#include "platform/io/HttpTransport.h"

namespace {

Http::Observer endObserver;

}  // namespace

struct Http::Exchange {
    explicit Exchange(HttpRequest request) : transfer(std::make_shared<HttpTransfer>(std::move(request))) {
        HttpTransport::Start(transfer);
    }

    ~Exchange() { transfer->End({.status = kFailed}); }

    // The time-out is judged here, on the caller's thread, because it runs on the program's clock.
    HttpResult& Poll() {
        if (result.status != 0) return result;
        double limit = transfer->request.timeoutSeconds;
        if (limit > 0 && age.ElapsedSeconds() >= limit)
            transfer->End({.status = kTimedOut, .error = "The request timed out"});
        if (transfer->HasEnded()) {
            result = std::move(transfer->result);
            if (endObserver) endObserver(transfer->request.url, result.status);
        }
        return result;
    }

    std::shared_ptr<HttpTransfer> transfer;
    Stopwatch age;
    HttpResult result;
};

Http::Http(HttpRequest request) : exchange_(std::make_unique<Exchange>(std::move(request))) {}
Http::Http(Http&&) noexcept = default;
Http& Http::operator=(Http&&) noexcept = default;
Http::~Http() = default;

int Http::Status() const {
    return exchange_->Poll().status;
}

float Http::Progress() const {
    return exchange_->transfer->progress;
}

const std::string& Http::Body() const {
    return exchange_->Poll().body;
}

std::string Http::TakeBody() {
    return std::exchange(exchange_->Poll().body, {});
}

std::string Http::Error() const {
    return exchange_->Poll().error;
}

std::string Http::Header(const std::string& name) const {
    const std::string* value = exchange_->Poll().headers.Find(Text::ToLower(name));
    return value ? *value : "";
}

std::error_code Http::SaveError() const {
    return exchange_->Poll().saveError;
}

void Http::SetObserver(Observer observer) {
    endObserver = std::move(observer);
}
