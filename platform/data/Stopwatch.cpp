/*
 * Keeps the clock's reading from the last restart and subtracts it from the current one.
 */
#include "platform/data/Stopwatch.h"

#include "platform/core/Clock.h"

void Stopwatch::Restart() {
    start_ = Clock::RealTime();
}

double Stopwatch::ElapsedSeconds() const {
    return Clock::RealTime() - start_;
}
