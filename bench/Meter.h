// The clocks and gauges of a benchmark run, and the way in which it hands its samples to the parent process.
#pragma once

#include <string>
#include <vector>

namespace Meter {

/// The processor time of the calling thread, which other work on the machine hardly lengthens.
double ThreadMilliseconds();
double WallMilliseconds();
/// A line of the process's status, such as "VmRSS".
double Mebibytes(const std::string& gauge);
/// The least of the values that `share` of them do not exceed. Throws when there are none.
double Percentile(std::vector<double> values, double share);

/// Prints one sample as "key value".
void Report(const std::string& key, double value);

}  // namespace Meter
