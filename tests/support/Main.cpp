// The start of every test program. CTest gives each case a process of its own; a program run by hand on several cases
// does the same, one case after another, because what the app keeps for its whole run (the data calls' stores, the
// registries of sprites, layouts and resource folders, the stored settings and the workers) would otherwise carry
// from one case into the next, as it never does in the app. AMBERWICK_TESTS_IN_ONE_PROCESS=1 runs them all here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kInOneProcess[] = "AMBERWICK_TESTS_IN_ONE_PROCESS";

/// Runs the program again with `args`, in one process, and gives what it wrote if `output` is asked for. -1 for a case
/// that was killed, or a program that could not start.
int RunAgain(const std::vector<std::string>& args, std::string* output = nullptr) {
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0) return -1;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (output) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        setenv(kInOneProcess, "1", 1);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    if (output) {
        close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output->append(buffer, got);
        close(pipeEnds[0]);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "The case was ended by signal %d (%s)\n", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// "Suite.Name" of each case that the flags choose, as the program lists them: a suite's line, then its cases indented,
/// each perhaps followed by a comment.
std::vector<std::string> ChosenCases(std::vector<std::string> args) {
    args.emplace_back("--gtest_list_tests");
    std::string listing;
    if (RunAgain(args, &listing) != 0) return {};
    std::vector<std::string> cases;
    std::string suite;
    for (size_t start = 0; start < listing.size();) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos) end = listing.size();
        std::string line = listing.substr(start, end - start);
        start = end + 1;
        line = line.substr(0, line.find("  #"));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.empty()) continue;
        if (line.starts_with("  ")) {
            cases.push_back(suite + line.substr(2));
        } else {
            suite = line;
        }
    }
    return cases;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    const bool isInOneProcess =
        std::getenv(kInOneProcess) || GTEST_FLAG_GET(list_tests) || !GTEST_FLAG_GET(internal_run_death_test).empty();
    if (isInOneProcess) return RUN_ALL_TESTS();
    const std::vector<std::string> cases = ChosenCases(args);
    if (cases.size() <= 1) return RUN_ALL_TESTS();

    std::vector<std::string> failed;
    for (const std::string& name : cases) {
        std::vector<std::string> caseArgs{args[0], "--gtest_brief=1"};
        caseArgs.insert(caseArgs.end(), args.begin() + 1, args.end());
        caseArgs.push_back("--gtest_filter=" + name);
        if (RunAgain(caseArgs) != 0) failed.push_back(name);
    }
    std::printf("[==========] %zu tests ran, each in a process of its own.\n", cases.size());
    std::printf("[  PASSED  ] %zu tests.\n", cases.size() - failed.size());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    if (!failed.empty()) std::printf("\n%zu FAILED TESTS\n", failed.size());
    return failed.empty() ? 0 : 1;
}
