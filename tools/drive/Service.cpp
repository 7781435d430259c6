/*
 * Runs the server program as a child process and talks to it over HTTP. The constructor starts the
 * child on port 0 and blocks until its first output line, which tells the origin that `Command`
 * and `LoadSettings` then build on. `Stop` asks the child to end, waits with a deadline and turns
 * a bad end into an exception, which the destructor hands to the failure handler or to standard
 * error. A process id above 0 marks a child to be stopped here.
 */
#include "tools/drive/Service.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/io/Settings.h"

namespace {

constexpr std::string_view kGreeting = "listening on ";
// Long enough for a sanitizer build's leak checker to go through the service's heap.
constexpr auto kGrace = std::chrono::seconds(30);

// The handler is built at the first call, so it can be set at any time, even while other static
// objects are being set up. The reference lets `SetFailureHandler` assign it in place.
std::function<void(const std::string&)>& FailureHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

// The status of a child that has ended, or nothing while it runs on past the deadline.
std::optional<int> AwaitEnd(pid_t process, std::chrono::steady_clock::time_point deadline) {
    // The wait doubles from 200 µs to 400, 800 and so on up to 20 ms, so a quick end is noticed at
    // once and a slow one costs few wakeups.
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(process, &status, WNOHANG);
        if (ended == process) return status;
        // There is no such child to wait for. `Stop` reads -1 as neither a clean exit nor a
        // signal, and reports status 255.
        if (ended < 0 && errno != EINTR) return -1;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20'000));
    }
}

std::string ReadLine(int file) {
    std::string line;
    // One byte at a time, up to a newline, the end of the pipe or a failed read. A child that dies
    // without a word gives an empty line.
    for (char letter; read(file, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

}  // namespace

Service::Service(const std::filesystem::path& dataDir, const std::filesystem::path& share,
                 std::vector<std::string> options) {
    const std::string program = Paths::Executable().parent_path() / "amberwick-server";
    std::vector<std::string> words{program, "--port", "0", "--control", "--data-dir", dataDir, "--share", share};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    // These pointers lead into `words`, so they are taken only after the last insertion, which
    // could have moved the strings.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int output[2];
    // Both pipe ends close by themselves at `execv`. The copy that `dup2` puts on standard output
    // does not carry that flag, so it is the one the service keeps.
    if (pipe2(output, O_CLOEXEC) != 0 || (process_ = fork()) < 0)
        throw std::system_error(errno, std::generic_category());
    if (process_ == 0) {
        // The kernel kills the child when the thread that forked it ends. The setting lasts
        // through `execv`.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execv(program.c_str(), arguments.data());
        // Reached only when `execv` failed. `_exit` skips the exit handlers and unwritten buffers
        // copied from the parent.
        _exit(127);
    }
    // While the parent held this end open, `ReadLine` would never see the end of the pipe if the
    // child died early.
    close(output[1]);
    const std::string line = ReadLine(output[0]);
    close(output[0]);
    if (!line.starts_with(kGreeting)) throw std::runtime_error(program + " did not start");
    origin_ = line.substr(kGreeting.size());
}

Service::~Service() {
    // An exception that left a destructor would end the whole program.
    try {
        Stop();
    } catch (const std::exception& error) {
        if (FailureHandler()) {
            FailureHandler()(error.what());
        } else {
            std::cerr << error.what() << std::endl;
        }
    }
}

void Service::Stop() {
    if (!IsOwn()) return;
    // Cleared before anything can throw, so a later `Stop`, or the destructor after a failed one,
    // does not signal or wait for this id again.
    const pid_t process = std::exchange(process_, 0);
    kill(process, SIGTERM);
    std::optional<int> status = AwaitEnd(process, std::chrono::steady_clock::now() + kGrace);
    if (!status) {
        kill(process, SIGKILL);
        // SIGKILL cannot be caught, so this wait has an end; it also clears away the dead child's
        // process entry.
        waitpid(process, nullptr, 0);
        throw std::runtime_error("the local service did not end within " + std::to_string(kGrace.count()) +
                                 " s of being asked to, and was killed");
    }
    if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return;
    throw std::runtime_error(WIFSIGNALED(*status)
                                 ? "the local service was ended by signal " + std::to_string(WTERMSIG(*status))
                                 : "the local service ended with status " + std::to_string(WEXITSTATUS(*status)) +
                                       " (a sanitizer's report is in its error output)");
}

void Service::SetFailureHandler(std::function<void(const std::string&)> handler) {
    FailureHandler() = std::move(handler);
}

std::string Service::DescribeUse() const {
    const std::string status = Files::TryRead("/proc/" + std::to_string(process_) + "/status").value_or("");
    const auto read = [&](const std::string& key) {
        const size_t at = status.find("\n" + key + ":");
        // Skips the newline, the key and the colon; `strtod` then passes over blanks and stops
        // before the unit. "VmRSS: 62668 kB" gives 62668, which divided by 1024 prints as 61.2
        // MiB. A missing key gives 0.
        return at == std::string::npos ? 0.0 : std::strtod(status.c_str() + at + key.size() + 2, nullptr);
    };
    return Format("{0:F1} MiB resident (peak {1:F1} MiB), {2} threads", read("VmRSS") / 1024, read("VmHWM") / 1024,
                  static_cast<int>(read("Threads")));
}

std::filesystem::path Service::MakeBareShare(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "content");
    for (const char* name : {"catalogue", "config", "pages"}) {
        std::filesystem::create_directory_symlink(Paths::Share() / name, folder / name);
    }
    return folder;
}

void Service::LoadSettings() const {
    const std::filesystem::path file = Paths::Share() / "config/sample.json";
    Settings::Load(file);
    const Json settings = Json::Load(file);
    const std::string sampleOrigin = Settings::Text("API_DOMAIN");
    for (const auto& [key, value] : settings.Members()) {
        // Replacing in the dumped text also reaches addresses nested inside lists and objects.
        Settings::Set(key, Json::Parse(Text::Replace(value.Dump(), sampleOrigin, origin_)));
    }
}

std::string Service::Command(const std::string& line) const {
    Http http({.url = origin_ + "/control", .body = line, .mostBytes = int64_t{1} << 30});
    while (!http.IsDone()) usleep(100);
    if (http.Status() == Http::kOk) return http.TakeBody();
    throw std::runtime_error("the service refused \"" + line +
                             "\": " + (http.Body().empty() ? http.Error() : http.Body()));
}

std::vector<Json> Service::Calls(const std::string& path) const {
    std::vector<Json> calls = Json::Parse(Command("calls")).Items();
    std::erase_if(calls, [&](const Json& call) {
        const std::string called = call["path"].ToString();
        return path.ends_with('*') ? !called.starts_with(path.substr(0, path.size() - 1)) : called != path;
    });
    return calls;
}
