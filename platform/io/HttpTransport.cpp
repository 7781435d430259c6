#include "platform/io/HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <thread>

#include "platform/data/Text.h"
#include "platform/io/Workers.h"

namespace {

constexpr long kMaxRedirects = 8;
/// A screen's first pictures, a dozen or more, come side by side.
constexpr long kConnectionsPerHost = 12;
/// A server may close a kept-alive connection once it has been idle a while (the local service after 2 s), and a body
/// sent on one that it closed as the body went out cannot be sent again (see below). Connections idle longer than
/// this are not used again, so that a call never races the server's close.
constexpr long kMostIdleSeconds = 1;
constexpr int kBusyPollMilliseconds = 100, kIdlePollMilliseconds = 60'000;
constexpr const char* kInsecureAddress = "The address must be https, or http on this machine";
constexpr const char* kTooLong = "The answer is longer than allowed";

// One transfer in the hands of the library.
class Connection {
public:
    Connection(CURLM* multi, std::shared_ptr<HttpTransfer> transfer) : multi_(multi), transfer_(std::move(transfer)) {
        const HttpRequest& request = transfer_->request;
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, Text::Replace(request.url, " ", "%20").c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_MAXAGE_CONN, kMostIdleSeconds);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_USERAGENT, "Amberwick/" AMBERWICK_VERSION);
        Set(CURLOPT_ERRORBUFFER, error_);
        Set(CURLOPT_PREREQFUNCTION, CheckAddress);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_WRITEFUNCTION, Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.mostBytes));
        if (Url::Parse(request.url)->IsLoopback()) {
            Set(CURLOPT_PROXY, "");
        } else {
            Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        }
        if (request.body || !request.form.empty()) {
            post_ = request.body ? *request.body : Url::BuildQuery(request.form);
            // Read out rather than handed over whole, so that the library cannot send it twice: when a kept-alive
            // connection dies before the answer, it would send the body again on a new one, where a server that
            // had acted on the first would act again. The caller hears of the failure instead and may ask again,
            // saying that it is a retry.
            Set(CURLOPT_POST, 1L);
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post_.size()));
            Set(CURLOPT_READFUNCTION, SendBody);
            Set(CURLOPT_READDATA, this);
            Set(CURLOPT_SEEKFUNCTION, RewindBody);
            Set(CURLOPT_SEEKDATA, this);
        }
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const auto& [name, value] : request.headers)
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, headers_);
        curl_multi_add_handle(multi_, easy_);
    }

    ~Connection() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    static Connection& Of(CURL* easy) {
        Connection* connection = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &connection);
        return *connection;
    }

    /// Also once its body is with a worker: the library has no more to do for it.
    bool HasEnded() const { return isPreparing_ || transfer_->HasEnded(); }

    void Finish(CURLcode code) {
        int status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        // What was written of a body that failed is gone before the caller hears of it.
        if (code != CURLE_OK || saveError_) file_.reset();
        // The server answered; only the disk failed.
        if (saveError_) {
            transfer_->End({.status = status, .error = ErrorText(code), .saveError = saveError_});
            return;
        }
        if (code != CURLE_OK) {
            transfer_->End({.status = code == CURLE_OPERATION_TIMEDOUT ? Http::kTimedOut : Http::kFailed,
                            .error = ErrorText(code)});
            return;
        }
        if (!transfer_->request.saveTo.empty() && status / 100 == 2) {
            try {
                if (!file_) file_.emplace(transfer_->request.saveTo);  // an empty body
                file_->Finish();
            } catch (const FileError& error) {
                transfer_->End({.status = status, .error = error.what(), .saveError = error.code()});
                return;
            }
        }
        HttpResult result{.status = status > 0 ? status : Http::kFailed, .body = std::move(body_)};
        if (status / 100 != 2) result.error = "HTTP " + std::to_string(status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
            result.headers.Set(Text::ToLower(header->name), header->value);
        }
        transfer_->progress = 1;
        if (status / 100 == 2 && transfer_->request.prepare) {
            Prepare(std::move(result));
            return;
        }
        transfer_->End(std::move(result));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(easy_, info, &value);
        return value;
    }

    std::string ErrorText(CURLcode code) const {
        if (insecure_) return kInsecureAddress;
        if (isTooLong_ || code == CURLE_FILESIZE_EXCEEDED) return kTooLong;
        if (saveError_) return "Cannot save " + transfer_->request.saveTo.string() + ": " + saveError_.message();
        return *error_ ? error_ : curl_easy_strerror(code);
    }

    // Runs before every request goes out, so it also sees where a redirect leads.
    static int CheckAddress(void* self, char*, char*, int, int) {
        auto& connection = *static_cast<Connection*>(self);
        std::optional<Url> url = Url::Parse(connection.Info<char*>(CURLINFO_EFFECTIVE_URL));
        connection.insecure_ = !url || !url->IsSecure();
        return connection.insecure_ ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    void Prepare(HttpResult result) {
        isPreparing_ = true;
        Workers::Post([transfer = transfer_, result = std::move(result)]() mutable {
            // A caller that gave up or timed out meanwhile has no use for it.
            if (!transfer->HasEnded()) transfer->request.prepare(result.body);
            if (!transfer->request.saveTo.empty()) result.body.clear();
            transfer->End(std::move(result));
        });
    }

    static size_t SendBody(char* buffer, size_t, size_t count, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        const size_t size = std::min(count, connection.post_.size() - connection.sent_);
        std::copy_n(connection.post_.data() + connection.sent_, size, buffer);
        connection.sent_ += size;
        return size;
    }

    // Only a body that has not begun to go out may start again.
    static int RewindBody(void* self, curl_off_t offset, int origin) {
        const auto& connection = *static_cast<Connection*>(self);
        return offset == 0 && origin == SEEK_SET && connection.sent_ == 0 ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        return connection.Keep({bytes, count}) ? count : 0;
    }

    // The body of a 2xx answer goes to the file to be saved, if any, and stays in memory only for `prepare`; others
    // stay in memory, to be read as an error.
    bool Keep(std::string_view bytes) {
        received_ += std::ssize(bytes);
        if (received_ > transfer_->request.mostBytes) {
            isTooLong_ = true;
            return false;
        }
        if (!transfer_->request.saveTo.empty() && Info<long>(CURLINFO_RESPONSE_CODE) / 100 == 2) {
            try {
                if (!file_) file_.emplace(transfer_->request.saveTo);
                file_->Append(bytes);
                if (transfer_->request.prepare) body_.append(bytes);
            } catch (const FileError& error) {
                saveError_ = error.code();
                return false;
            }
        } else {
            body_.append(bytes);
        }
        transfer_->progress = Progress();
        return true;
    }

    float Progress() const {
        // Without a length the value creeps towards 1, so that callers can still tell a live download from a stalled
        // one.
        constexpr double kHalfWayBytes = 1 << 20;
        auto received = static_cast<double>(Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T));
        auto total = static_cast<double>(Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
        return static_cast<float>(std::min(1.0, received / (total > 0 ? total : received + kHalfWayBytes)));
    }

    CURLM* multi_;
    std::shared_ptr<HttpTransfer> transfer_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string post_, body_;
    size_t sent_ = 0;  // of `post_`
    std::optional<Files::Writer> file_;
    int64_t received_ = 0;
    std::error_code saveError_;
    char error_[CURL_ERROR_SIZE] = "";
    bool insecure_ = false, isTooLong_ = false, isPreparing_ = false;
};

class NetworkThread {
public:
    NetworkThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
        thread_ = std::thread([this] { Serve(); });
    }

    ~NetworkThread() {
        closing_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Add(std::shared_ptr<HttpTransfer> transfer) {
        std::lock_guard lock(mutex_);
        arrivals_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_);
    }

private:
    std::vector<std::shared_ptr<HttpTransfer>> TakeArrivals() {
        std::lock_guard lock(mutex_);
        return std::exchange(arrivals_, {});
    }

    void Serve() {
        std::list<Connection> connections;
        while (!closing_) {
            for (auto& transfer : TakeArrivals()) connections.emplace_back(multi_, std::move(transfer));
            int count;
            curl_multi_perform(multi_, &count);
            while (CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                if (message->msg == CURLMSG_DONE) Connection::Of(message->easy_handle).Finish(message->data.result);
            }
            connections.remove_if([](const Connection& connection) { return connection.HasEnded(); });
            curl_multi_poll(multi_, nullptr, 0, connections.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds,
                            nullptr);
        }
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<HttpTransfer>> arrivals_;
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
}

void HttpTransport::Start(std::shared_ptr<HttpTransfer> transfer) {
    if (const char* objection = Objection(transfer->request)) {
        transfer->End({.status = Http::kFailed, .error = objection});
        return;
    }
    static NetworkThread network;
    network.Add(std::move(transfer));
}
