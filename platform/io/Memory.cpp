#include "platform/io/Memory.h"

#include <malloc.h>

#include <cstdlib>

#include "platform/io/Files.h"

namespace {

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

// From a line such as "VmRSS:   1234 kB".
int64_t Reported(const char* file, std::string_view label) {
    std::string report = Files::TryRead(file).value_or("");
    size_t found = report.find(label);
    return found == report.npos ? 0 : std::atoll(report.c_str() + found + label.size()) * 1024;
}

}  // namespace

Memory Memory::Measure() {
    struct mallinfo2 heap = mallinfo2();
    return {.resident = Reported("/proc/self/status", "VmRSS:"),
            .peakResident = Reported("/proc/self/status", "VmHWM:"),
            .heapUsed = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
            .heapReserved = static_cast<int64_t>(heap.arena + heap.hblkhd),
            .systemTotal = Reported("/proc/meminfo", "MemTotal:"),
            .systemAvailable = Reported("/proc/meminfo", "MemAvailable:")};
}

void Memory::SetUpHeap() {
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
    // One who tunes the heap by its own variable keeps the count given there.
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, kArenas);
}

void Memory::GiveBack() {
    malloc_trim(0);
}
