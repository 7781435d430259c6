#include "platform/io/Memory.h"

#include <malloc.h>

#include "platform/io/Files.h"

namespace {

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
