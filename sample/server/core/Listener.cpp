#include "sample/server/core/Listener.h"

#include <httplib.h>

namespace {

constexpr const char* kHost = "127.0.0.1";
// An open connection holds one while it waits for its next request, and a screen of pictures opens many; they are
// cheap, and a reader is never kept waiting behind idle ones.
constexpr size_t kThreads = 256;
constexpr size_t kBodyLimit = 4 << 20;

Request ReadRequest(const httplib::Request& http, const std::string& form) {
    httplib::Params fields = http.params;
    httplib::detail::parse_query_text(form, fields);
    Request request{http.path};
    for (const auto& [name, value] : fields) Field(request.fields)[name] = value;
    return request;
}

void Send(const Response& response, httplib::Response& http) {
    std::this_thread::sleep_for(std::chrono::duration<double>(response.delaySeconds));
    // Left unset, it becomes 206 where a range was asked for.
    if (response.status != 200) http.status = response.status;
    if (!response.isCut) return http.set_content(response.body, response.type);
    http.set_content_provider(response.body.size(), response.type,
                              [body = response.body](size_t, size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                              });
}

}  // namespace

void Listen(Service& service, ListenOptions options, const std::function<void(std::string)>& onListening) {
    const auto readTimeout = std::chrono::duration<double>(options.readTimeoutSeconds);
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kBodyLimit);
    server.set_read_timeout(std::chrono::duration_cast<std::chrono::microseconds>(readTimeout));
    server.set_keep_alive_timeout(std::max<time_t>(1, std::lround(options.readTimeoutSeconds)));
    // The library's own options would let two services share one port.
    int listener = -1;
    server.set_socket_options([&](int socket) {
        int on = 1;
        setsockopt(listener = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        Send(service.Answer(ReadRequest(request, "")), response);
    });
    // Without a content reader, forms are capped at 8 KiB.
    server.Post(
        ".*", [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            // A body that trickles in keeps each wait short, so its whole time is limited too.
            const auto deadline = std::chrono::steady_clock::now() + readTimeout;
            std::string body;
            const bool isWhole = read([&](const char* bytes, size_t size) {
                return body.append(bytes, size).size() <= kBodyLimit && std::chrono::steady_clock::now() < deadline;
            });
            if (!isWhole) return Send({.status = 400}, response);
            bool isCommand = options.takesCommands && request.path == "/control";
            Send(isCommand ? service.RunCommand(body) : service.Answer(ReadRequest(request, body)), response);
        });

    const int port = options.port;
    int bound = port == 0 ? server.bind_to_any_port(kHost) : server.bind_to_port(kHost, port) ? port : -1;
    if (bound < 0) throw std::runtime_error("Cannot listen on port " + std::to_string(port));
    listen(listener, SOMAXCONN);  // the library's backlog is 5
    onListening(std::string("http://") + kHost + ":" + std::to_string(bound));
    server.listen_after_bind();
}
