// amberwick-server: the API server, the content host and the web pages for one machine. See sample/README.md.
#include <cstdlib>
#include <iostream>

#include "sample/server/core/Listener.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: amberwick-server [--port N] [--data-dir DIR] [--config FILE] [--share DIR] [--read-timeout SECONDS] "
    "[--control] [--rich-world]";

struct Options {
    std::string port, dataDir, config, share, readTimeout = "2";
    bool control = false, richWorld = false;
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    const std::map<std::string_view, std::string*> values = {{"--port", &options.port},
                                                             {"--data-dir", &options.dataDir},
                                                             {"--config", &options.config},
                                                             {"--share", &options.share},
                                                             {"--read-timeout", &options.readTimeout}};
    for (size_t at = 1; at < arguments.size(); ++at) {
        std::string_view name = arguments[at];
        if (name == "--control") {
            options.control = true;
        } else if (name == "--rich-world") {
            options.richWorld = true;
        } else if (values.contains(name) && ++at < arguments.size()) {
            *values.at(name) = arguments[at];
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    return options;
}

fs::path DefaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "amberwick-server";
}

int ReadPort(const std::string& text) {
    Json port = ParseJsonOrText(text);
    if (!port.is_int64() || !std::in_range<uint16_t>(port.get_int64()))
        throw std::invalid_argument("Not a port: " + text);
    return port.get_int64();
}

void Run(Options options) {
    if (options.share.empty()) options.share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    if (options.config.empty()) options.config = options.share + "/config/sample.json";
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();

    Site site(options.share, options.config);
    if (options.port.empty()) {
        std::string domain = site.Setting("API_DOMAIN");
        options.port = domain.substr(domain.rfind(':') + 1);
    }
    int port = ReadPort(options.port);
    const double readTimeout = ParseJsonOrText(options.readTimeout).to_number<double>();
    if (!(readTimeout > 0)) throw std::invalid_argument("Not a time in seconds: " + options.readTimeout);
    Service service(site, options.dataDir, options.control);
    if (options.richWorld) service.RunCommand("world rich");
    Listen(service, {.port = port, .takesCommands = options.control, .readTimeoutSeconds = readTimeout},
           [&](std::string origin) {
               site.origin = origin;
               std::cout << "listening on " << origin << std::endl;
           });
}

}  // namespace

#if __has_feature(address_sanitizer)
// Every file and page that the service answers frees its bytes, and the sanitizer's default quarantine of freed memory
// (256 MiB), with the pages it keeps in its pools, held most of a gigabyte over a long run: a smaller quarantine still
// catches a use just after a free, and free pages go back to the system.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32:allocator_release_to_os_interval_ms=1000";
}
#endif

int main(int count, char** arguments) {
    try {
        Run(ReadOptions({arguments, static_cast<size_t>(count)}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
