#include "platform/io/Memory.h"

#include <malloc.h>

#include <cstdlib>

#include "platform/io/Files.h"
#include "platform/io/Workers.h"

#ifdef AMBERWICK_MIMALLOC
#include <mimalloc.h>
#endif

namespace {

// From a line such as "VmRSS:   1234 kB".
int64_t Reported(const char* file, std::string_view label) {
    std::string report = Files::TryRead(file).value_or("");
    size_t found = report.find(label);
    return found == report.npos ? 0 : std::atoll(report.c_str() + found + label.size()) * 1024;
}

#ifdef AMBERWICK_MIMALLOC

// The release build's heap gives each size of block pages of its own, so that the few small objects that outlive a
// worker's burst of decoding or parsing share pages with their kind instead of pinning pages among large free holes;
// a page whose blocks are all free goes back to the system. The system's heap, with one arena or with one a thread,
// grew by 20 to 40 MiB of such pinned pages over ten rounds of the app.

/// Pages that fall free go back to the system at once, rather than after a while in case they are wanted again. The
/// heap hands back what has waited only when the same thread allocates or frees again, and the workers' bursts end as
/// a screen is built: with any wait, their pages stay resident through that screen, and the growth over ten rounds
/// comes back in spikes of 10 to 30 MiB. It costs a parse that frees and takes pages again and again half its time
/// again (10,000 rows of master data in 66 ms against 44), and no frame that was measured. Each is the variable that
/// tunes it and the value it takes when that is not set.
constexpr std::pair<const char*, std::pair<mi_option_t, long>> kOptions[] = {
    {"MIMALLOC_DECOMMIT_DELAY", {mi_option_decommit_delay, 0}},
    {"MIMALLOC_SEGMENT_DECOMMIT_DELAY", {mi_option_segment_decommit_delay, 0}}};

/// The heap in use is not counted by this heap: what it holds from the system stands for it.
int64_t HeapHeld() {
    size_t elapsed = 0, user = 0, system = 0, resident = 0, peakResident = 0, held = 0, peakHeld = 0, faults = 0;
    mi_process_info(&elapsed, &user, &system, &resident, &peakResident, &held, &peakHeld, &faults);
    return static_cast<int64_t>(held);
}

#else

/// A screenful of pixels is about 1.6 MiB. Smaller blocks are taken often enough to be worth keeping at hand.
constexpr int kOwnPagesFrom = 1 << 20;
/// Without this, the heap would hand back its free top, and fault it in again, in every frame.
constexpr int kKeptTop = 64 << 20;
/// Every thread that allocates would otherwise get an arena of its own, up to eight a core. The workers decode
/// pictures and parse replies in bursts; each burst leaves its arena with pages that a few live objects pin, and with
/// one arena a thread those pages add up, round after round, to tens of MiB that are free yet resident. In one arena
/// the next burst reuses the holes that the last one left. The main thread and the workers share its lock, which the
/// threads' own caches of small blocks keep from being taken often.
constexpr int kArenas = 1;

#endif

}  // namespace

Memory Memory::Measure() {
    Memory memory{.resident = Reported("/proc/self/status", "VmRSS:"),
                  .peakResident = Reported("/proc/self/status", "VmHWM:"),
                  .systemTotal = Reported("/proc/meminfo", "MemTotal:"),
                  .systemAvailable = Reported("/proc/meminfo", "MemAvailable:")};
#ifdef AMBERWICK_MIMALLOC
    memory.heapUsed = memory.heapReserved = HeapHeld();
#else
    struct mallinfo2 heap = mallinfo2();
    memory.heapUsed = static_cast<int64_t>(heap.uordblks + heap.hblkhd);
    memory.heapReserved = static_cast<int64_t>(heap.arena + heap.hblkhd);
#endif
    return memory;
}

void Memory::SetUpHeap() {
#ifdef AMBERWICK_MIMALLOC
    // One who tunes the heap by its own variables keeps what is given there.
    for (const auto& [variable, option] : kOptions) {
        if (!std::getenv(variable)) mi_option_set(option.first, option.second);
    }
#else
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
    // One who tunes the heap by its own variable keeps the count given there.
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, kArenas);
#endif
}

void Memory::GiveBack() {
#ifdef AMBERWICK_MIMALLOC
    // On the main thread, this also takes in and frees what threads that have ended left behind.
    mi_collect(true);
    Workers::GiveBack();
#else
    // One arena for all threads.
    malloc_trim(0);
#endif
}

void Memory::GiveBackThisThread() {
#ifdef AMBERWICK_MIMALLOC
    mi_collect(true);
#endif
}
