// `idle "name" [SECONDS]`: the app left alone in a real window, in real time, and the processor time it takes there.
// It prints `name: 1.2%`, in percent of one core, over SECONDS (10 by default) after two to settle the window in, and
// how many of those frames painted something. A page's web program and the browser's processes below it count too.
// `pss KEY [PRIVATE_KEY]`: the app's proportional memory as it stands, its web program's counted, as `KEY: 68.2 MiB`;
// with PRIVATE_KEY, a second line of what is the app's alone, whatever else runs.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "platform/backend/Window.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/draw/Renderer.h"
#include "platform/media/WebHost.h"
#include "tools/drive/Journey.h"

namespace {

using Seconds = std::chrono::duration<double>;

/// The window's first paint and the desktop's mapping of it are no part of a screen at rest.
constexpr Seconds kSettling{2};

Seconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return Seconds(time.tv_sec + time.tv_usec / 1e6); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Process {
    int parent = 0;
    double ticks = 0;
};

/// Every process, with its parent and the processor time it took.
std::map<int, Process> Processes() {
    std::map<int, Process> processes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        std::ifstream file(entry.path() / "stat");
        const std::string line((std::istreambuf_iterator<char>(file)), {});
        // The name in brackets may hold spaces.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        std::string field;
        std::vector<std::string> after;
        while (after.size() < 13 && fields >> field) after.push_back(field);
        if (after.size() < 13) continue;
        processes[std::stoi(name)] = {std::stoi(after[1]), std::stod(after[11]) + std::stod(after[12])};
    }
    return processes;
}

/// The processes below `root`, and `root` itself.
std::vector<int> Tree(int root, std::map<int, Process>& processes) {
    std::vector<int> tree;
    for (const auto& [id, process] : processes) {
        for (int above = id; above > 1 && processes.contains(above); above = processes[above].parent) {
            if (above == root) {
                tree.push_back(id);
                break;
            }
        }
    }
    return tree;
}

Seconds TreeProcessorTime(int root) {
    std::map<int, Process> processes = Processes();
    double ticks = 0;
    for (const int id : Tree(root, processes)) ticks += processes[id].ticks;
    return Seconds(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

/// A process's memory, in KiB: proportional (each page shared with others counted in part), resident, its own, and
/// what it wrote: its heap, its stacks and its copies of pages of its files.
struct Memory {
    double proportional = 0;
    double resident = 0;
    double own = 0;
    double written = 0;
};

Memory MemoryOf(const std::string& process) {
    std::ifstream file("/proc/" + process + "/smaps_rollup");
    Memory memory;
    for (std::string key; file >> key;) {
        double kibibytes = 0;
        if (key == "Pss:") file >> kibibytes, memory.proportional = kibibytes;
        if (key == "Rss:") file >> kibibytes, memory.resident = kibibytes;
        if (key == "Private_Clean:" || key == "Private_Dirty:") file >> kibibytes, memory.own += kibibytes;
        if (key == "Anonymous:") file >> kibibytes, memory.written = kibibytes;
        file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return memory;
}

/// The proportional share depends on what else runs, which shares the libraries: the resident memory and the app's
/// own are printed beside it. The private pages of a library's code are shared as soon as another program loads it,
/// and those of a program just built count as written until the system has saved them; what the app wrote is its
/// own on any machine.
void ReportMemory(Journey&, Journey::Arguments words) {
    const Memory app = MemoryOf("self");
    Memory web;
    if (const int program = WebHost::RunningProcess()) {
        std::map<int, Process> processes = Processes();
        for (const int id : Tree(program, processes)) {
            const Memory one = MemoryOf(std::to_string(id));
            web.proportional += one.proportional;
            web.written += one.written;
        }
    }
    constexpr double kKibibytes = 1024;
    std::printf("%s: %.1f MiB (resident %.1f, its own %.1f; %.1f the web program's)\n", words[0].text.c_str(),
                (app.proportional + web.proportional) / kKibibytes, app.resident / kKibibytes, app.own / kKibibytes,
                web.proportional / kKibibytes);
    if (words.size() > 1) {
        std::printf("%s: %.1f MiB (its heap, stacks and written pages; %.1f the web program's)\n",
                    words[1].text.c_str(), (app.written + web.written) / kKibibytes, web.written / kKibibytes);
    }
    std::fflush(stdout);
}

Seconds WebProcessorTime() {
    const int program = WebHost::RunningProcess();
    return program ? TreeProcessorTime(program) : Seconds{};
}

void Idle(Journey& journey, Journey::Arguments words) {
    const Seconds measured{words.size() > 1 ? Text::ParseFloat(words[1].text) : 10.0};
    if (measured.count() <= 0) throw std::runtime_error("give a number of seconds above 0");
    using Wall = std::chrono::steady_clock;
    const Wall::time_point opened = Wall::now();
    std::optional<Wall::time_point> from;
    Seconds processorFrom{}, webFrom{};
    double share = -1, webShare = 0;
    int frames = 0;
    int paintsFrom = 0;
    // The calls that move the service's clock are the driver's, which a reader's app does not make.
    journey.HoldServiceClock(true);
    Window::Show("Amberwick", [&] {
        journey.RunFrames();
        const Wall::time_point now = Wall::now();
        if (!from && now - opened >= kSettling) {
            from = now;
            processorFrom = ProcessorTime();
            webFrom = WebProcessorTime();
            paintsFrom = Renderer::PaintCount();
        } else if (from && now - *from >= measured) {
            // A program that ended meanwhile took its time along.
            webShare = std::max(Seconds{}, WebProcessorTime() - webFrom) / Seconds(now - *from);
            share = (ProcessorTime() - processorFrom) / Seconds(now - *from) + webShare;
            return false;
        }
        frames += from.has_value();
        return true;
    });
    journey.HoldServiceClock(false);
    if (share < 0) throw std::runtime_error("the window was closed before the time was up");
    const std::string web =
        WebHost::RunningProcess() ? Format(", {0:0.0}% of it the web program's", webShare * 100) : "";
    std::printf("%s: %.1f%% (%d of %d frames painted%s)\n", words[0].text.c_str(), share * 100,
                Renderer::PaintCount() - paintsFrom, frames, web.c_str());
    std::fflush(stdout);
}

const Journey::Command commands[] = {{"idle", 1, 2, Idle}, {"pss", 1, 2, ReportMemory}};

}  // namespace
