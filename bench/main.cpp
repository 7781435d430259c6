#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <mutex>
#include <span>
#include <thread>

#include "bench/Frames.h"
#include "bench/Meter.h"
#include "bench/ServiceUse.h"
#include "bench/Tour.h"
#include "platform/data/Format.h"
#include "platform/io/CommandLine.h"
#include "platform/io/Files.h"
#include "tools/drive/Journey.h"

namespace {

constexpr const char* kHelp = R"(Usage: amberwick-bench [--tour | --service | SCRIPT]

Measures the app's speed and memory, and prints the medians as one JSON object (see docs/performance.md).
With --tour, it takes the tour of every screen and popup instead, one round three times and ten rounds once.
With --service, it measures the local service instead: a reader's calls beside thousands of idle and slow connections,
and its memory and threads under long random use of the app.
With SCRIPT, such as bench/scripts/stage.journey, it runs only that, once, and prints its samples.)";

struct Scenario {
    const char* name;
    int runs;
};

/// They read the wall clock, so they run side by side only with each other and with the long list, at most five
/// processes at once: three lanes, each one run after another, of about the same length, since the others wait for
/// the last. The others read their own thread's time, and share the machine afterwards.
using Lane = std::vector<Scenario>;
const Lane kAlone[] = {{{"start", 3}, {"usable", 3}}, {{"chapter", 2}}, {{"chapter", 1}}};
/// The long list's timed round trip and its memory's three, each in a process of its own, beside the lanes.
constexpr Scenario kLongest[] = {{"long", 1}, {"long-memory", 1}};
/// The longest first (by their times one by one), so that the last to finish are short.
constexpr Scenario kOthers[] = {{"ranking", 3},  {"rounds", 3},      {"bookshelf", 3}, {"vote-ranking", 3},
                                {"stage", 3},    {"vote-office", 3}, {"coupons", 3},   {"myroom", 3},
                                {"see-more", 3}, {"closet", 3},      {"road", 3},      {"gacha", 3},
                                {"home", 3},     {"shop", 3},        {"search", 3},    {"titles", 3},
                                {"reviewer", 3}, {"liked", 3},       {"data", 1}};
/// A mode of its own, since its ten rounds take minutes.
constexpr Scenario kTour[] = {{"tour-rounds", 1}, {"tour", 3}};

using Samples = std::map<std::string, std::vector<double>>;

/// In a process of its own, so that no run finds another's caches or memory.
Samples RunApart(const char* name) {
    const std::string program = Paths::Executable();
    const std::string script = Format("{0}/{1}.journey", BENCH_SCRIPTS, name);
    const std::unique_ptr<FILE, decltype(&std::fclose)> output(std::tmpfile(), std::fclose);
    const pid_t process = output ? fork() : -1;
    if (process < 0) throw std::system_error(errno, std::generic_category());
    if (process == 0) {
        dup2(fileno(output.get()), STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), script.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    if (waitpid(process, &status, 0) < 0 || status != 0) throw std::runtime_error(script + " failed");

    Samples samples;
    std::rewind(output.get());
    char key[64];
    for (double value; std::fscanf(output.get(), "%63s %lf", key, &value) == 2;) samples[key].push_back(value);
    return samples;
}

void Merge(Samples& into, Samples from) {
    for (auto& [key, values] : from) into[key].insert(into[key].end(), values.begin(), values.end());
}

Samples Sample(const Lane& lane) {
    Samples samples;
    for (const Scenario& scenario : lane) {
        for (int run = 0; run < scenario.runs; ++run) Merge(samples, RunApart(scenario.name));
    }
    return samples;
}

/// Every run of the scenarios, the longest first, by as many processes at a time as half the machine's cores.
Samples SampleSideBySide(std::span<const Scenario> scenarios) {
    std::vector<const char*> runs;
    for (const Scenario& scenario : scenarios) runs.insert(runs.end(), scenario.runs, scenario.name);
    std::atomic<std::size_t> next = 0;
    std::mutex lock;
    Samples samples;
    const auto work = [&] {
        for (std::size_t run; (run = next++) < runs.size();) {
            Samples one = RunApart(runs[run]);
            const std::scoped_lock merging(lock);
            Merge(samples, std::move(one));
        }
    };
    std::vector<std::future<void>> workers;
    const unsigned count = std::max(2u, std::thread::hardware_concurrency() / 2);
    for (unsigned worker = 0; worker < count; ++worker) workers.push_back(std::async(std::launch::async, work));
    for (std::future<void>& worker : workers) worker.get();
    return samples;
}

void PrintFigures(const Samples& samples) {
    Json figures = Json::Object();
    for (const auto& [key, values] : samples) figures.Set(key, std::round(Meter::Percentile(values, 0.5) * 10) / 10);
    Tour::AddWorstList(figures);
    std::puts(figures.Dump().c_str());
}

double SecondsSince(const std::chrono::steady_clock::time_point& start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PrintMedians() {
    const auto start = std::chrono::steady_clock::now();
    Samples samples;
    std::mutex longLock;
    double longSeconds = 0;
    std::vector<std::future<Samples>> longest;
    for (const Scenario& scenario : kLongest) {
        longest.push_back(std::async(std::launch::async, [&, scenario] {
            Samples some = Sample(Lane{scenario});
            // The later of the two.
            const std::scoped_lock noting(longLock);
            longSeconds = std::max(longSeconds, SecondsSince(start));
            return some;
        }));
    }
    std::vector<std::future<Samples>> alone;
    for (const Lane& lane : kAlone) alone.push_back(std::async(std::launch::async, Sample, std::cref(lane)));
    for (std::future<Samples>& each : alone) Merge(samples, each.get());
    const double aloneSeconds = SecondsSince(start);
    Merge(samples, SampleSideBySide(kOthers));
    const double othersSeconds = SecondsSince(start) - aloneSeconds;
    for (std::future<Samples>& each : longest) Merge(samples, each.get());
    // Where the time went, for the benchmark's own budget.
    std::fprintf(stderr,
                 "amberwick-bench: %.0f s: the runs that read the wall clock %.0f s, the others %.0f s after them, "
                 "the long list %.0f s beside them\n",
                 SecondsSince(start), aloneSeconds, othersSeconds, longSeconds);
    PrintFigures(samples);
}

bool Run(int count, char** words) {
    CommandLine arguments(count, words);
    if (arguments.TakeFlag("--help")) return std::puts(kHelp) >= 0;
    const bool isTour = arguments.TakeFlag("--tour");
    const bool isService = arguments.TakeFlag("--service");
    const std::vector<std::string> scripts = arguments.Rest();
    if (scripts.size() > 1) throw std::invalid_argument("name one script at most (see --help)");
    if ((isTour || isService) && !scripts.empty())
        throw std::invalid_argument("name no script with a mode (see --help)");
    if (isService) {
        ServiceUse::PrintFigures();
        return true;
    }
    if (isTour) {
        PrintFigures(SampleSideBySide(kTour));
        return true;
    }
    if (scripts.empty()) {
        PrintMedians();
        return true;
    }
    Journey::Options options{.script = scripts.front(), .runFrame = RunTimedFrame};
    // A restart hands the journey over in a file that the variable names.
    if (const char* handover = std::getenv(Journey::kHandoverVariable))
        options.handover = Json::Parse(Files::TryRead(handover).value_or(""));
    return Journey(std::move(options), {words, words + count}).Run();
}

}  // namespace

int main(int count, char** words) {
    try {
        return Run(count, words) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "amberwick-bench: %s\n", error.what());
        return 1;
    }
}
