// Measures real time on the program's clock, from when it is made or restarted.
#pragma once

#include <cstdint>

class Stopwatch {
public:
    Stopwatch() { Restart(); }

    void Restart();
    double ElapsedSeconds() const;
    int64_t ElapsedMilliseconds() const { return static_cast<int64_t>(ElapsedSeconds() * 1000); }

private:
    double start_;
};
