#include "bench/ServiceUse.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "bench/Meter.h"
#include "platform/data/Crypto.h"
#include "platform/data/Format.h"
#include "platform/data/Json.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "tools/drive/Service.h"

namespace ServiceUse {
namespace {

constexpr int kIdle = 2'000;
constexpr int kTrickling = 300;
constexpr int kCalls = 200;
constexpr auto kTrickle = std::chrono::milliseconds(100);
constexpr auto kSampling = std::chrono::milliseconds(500);

struct Use {
    double seconds;
    double residentMib;
    int threads;
};

std::optional<Use> ReadUse(pid_t process, double seconds) {
    const std::optional<std::string> status = Files::TryRead(Format("/proc/{0}/status", process));
    if (!status) return std::nullopt;
    const auto read = [&](const std::string& key) {
        const size_t at = status->find("\n" + key + ":");
        return at == std::string::npos ? 0.0 : std::strtod(status->c_str() + at + key.size() + 2, nullptr);
    };
    return Use{seconds, read("VmRSS") / 1024, static_cast<int>(read("Threads"))};
}

/// The service that the journey's process started.
std::optional<pid_t> ServiceOf(pid_t parent) {
    const std::string children = Files::TryRead(Format("/proc/{0}/task/{0}/children", parent)).value_or("");
    for (const std::string& child : Text::SplitNonEmpty(Text::Trim(children), " ")) {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/" + child + "/exe", error);
        if (!error && program.filename() == "amberwick-server") return Text::ParseInt(child);
    }
    return std::nullopt;
}

/// Runs the random use in a process of its own and reads the service's use every half second.
void MeasureRandomUse(Json& figures) {
    const std::string program = Paths::Executable();
    const std::string script = Format("{0}/service-use.journey", BENCH_SCRIPTS);
    const pid_t process = fork();
    if (process < 0) throw std::system_error(errno, std::generic_category());
    if (process == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), script.c_str(), nullptr);
        _exit(127);
    }
    const auto start = std::chrono::steady_clock::now();
    std::optional<pid_t> service;
    std::vector<Use> uses;
    int status = 0;
    while (waitpid(process, &status, WNOHANG) == 0) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!service) service = ServiceOf(process);
        if (service) {
            if (const std::optional<Use> use = ReadUse(*service, seconds); use && use->residentMib > 0)
                uses.push_back(*use);
        }
        std::this_thread::sleep_for(kSampling);
    }
    if (status != 0) throw std::runtime_error(script + " failed");
    if (uses.size() < 4) throw std::runtime_error("the service's use was not read");
    const Use& last = uses.back();
    const auto half = std::ranges::find_if(uses, [&](const Use& use) { return use.seconds >= last.seconds / 2; });
    figures.Set("service_threads", std::ranges::max(uses, {}, &Use::threads).threads);
    figures.Set("service_rss_mib", std::round(std::ranges::max(uses, {}, &Use::residentMib).residentMib * 10) / 10);
    figures.Set("service_rss_growth_mib", std::round((last.residentMib - half->residentMib) * 10) / 10);
    figures.Set("service_use_seconds", std::round(last.seconds));
}

int ConnectFrom(const std::string& address, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{.sin_family = AF_INET}, to{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, address.c_str(), &from.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        throw std::system_error(errno, std::generic_category(), "a connection from " + address);
    }
    return socket;
}

double TimeCall(const HttpRequest& request) {
    const double start = Meter::WallMilliseconds();
    Http http(request);
    while (!http.IsDone()) usleep(50);
    if (http.Status() != Http::kOk) throw std::runtime_error(request.url + " failed: " + http.Error());
    return Meter::WallMilliseconds() - start;
}

/// A reader's calls (she registers, then asks for her state again and again), while idle connections from twenty
/// clients and heads that trickle a byte each 100 ms from three more stay open: its slowest answer and its median.
void MeasureCrowd(Json& figures) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    std::string folder = std::filesystem::temp_directory_path() / "amberwick-crowd-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    std::vector<int> idle, trickling;
    {
        Service service(folder + "/service", Paths::Share(), {"--read-timeout", "120"});
        service.LoadSettings();
        const int port = Text::ParseInt(service.Origin().substr(service.Origin().rfind(':') + 1));
        for (int i = 0; i < kIdle; ++i) idle.push_back(ConnectFrom(Format("127.0.1.{0}", 10 + i % 20), port));
        const std::string_view head = "GET /api/user_api.php HTTP/1.1\r\nX-Slow: ";
        for (int i = 0; i < kTrickling; ++i) {
            trickling.push_back(ConnectFrom(Format("127.0.2.{0}", 10 + i % 3), port));
            send(trickling.back(), head.data(), head.size(), MSG_NOSIGNAL);
        }
        const std::jthread trickler([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (int socket : trickling) send(socket, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                std::this_thread::sleep_for(kTrickle);
            }
        });

        const auto call = [&](const std::string& path, const std::string& uid, const std::string& token,
                              const std::string& key) {
            Json body = Json::Object();
            body.Set("zimvo_uid", uid).Set("install_token", token);
            const std::string iv = "0123456789abcdeF";
            const std::string cipher = Crypto::EncryptAesCbc(body.Dump(), key, iv, Crypto::Padding::Zeros);
            return HttpRequest{.url = service.Origin() + path + "?pfid=25",
                               .form = {{"param", iv + Crypto::ToBase64(cipher)}, {"zimvo_uid", uid}}};
        };
        Http registration(call("/user_registration_api.php", "", "", Settings::Text("DEFAULT_AES_KEY")));
        while (!registration.IsDone()) usleep(50);
        const Json device = Json::Parse(registration.Body())["data"];
        const HttpRequest userCall = call("/api/user_api.php", device["zimvo_uid"].AsString(),
                                          device["install_token"].AsString(), device["secret_key"].AsString());
        std::vector<double> times;
        for (int call = 0; call < kCalls; ++call) {
            times.push_back(TimeCall(userCall));
        }
        figures.Set("crowd_call_worst_ms", std::round(Meter::Percentile(times, 1) * 10) / 10);
        figures.Set("crowd_call_median_ms", std::round(Meter::Percentile(times, 0.5) * 10) / 10);
        for (int socket : idle) close(socket);
        for (int socket : trickling) close(socket);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

void PrintFigures() {
    Json figures = Json::Object();
    MeasureCrowd(figures);
    // The random use takes minutes; the first figures are told meanwhile.
    std::fprintf(stderr, "amberwick-bench: %s\n", figures.Dump().c_str());
    MeasureRandomUse(figures);
    std::puts(figures.Dump().c_str());
}

}  // namespace ServiceUse
