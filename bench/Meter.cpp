#include "bench/Meter.h"

#include <ctime>
#include <fstream>
#include <iostream>

namespace Meter {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double Mebibytes(const std::string& gauge) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(gauge + ':')) return std::stod(line.substr(gauge.size() + 1)) / 1024;
    }
    throw std::runtime_error("the system does not tell " + gauge);
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::ceil(share * values.size())) - 1];
}

void Report(const std::string& key, double value) {
    std::cout << key << ' ' << value << std::endl;
}

}  // namespace Meter
