#include "tools/drive/Service.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "platform/data/Text.h"
#include "platform/io/Http.h"
#include "platform/io/Settings.h"

namespace {

constexpr std::string_view kGreeting = "listening on ";

std::string ReadLine(int file) {
    std::string line;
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
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (process_ = fork()) < 0)
        throw std::system_error(errno, std::generic_category());
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execv(program.c_str(), arguments.data());
        _exit(127);
    }
    close(output[1]);
    const std::string line = ReadLine(output[0]);
    close(output[0]);
    if (!line.starts_with(kGreeting)) throw std::runtime_error(program + " did not start");
    origin_ = line.substr(kGreeting.size());
}

Service::~Service() {
    if (!IsOwn()) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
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
