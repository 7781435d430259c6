/*
 * An `Activity` enters its start time in a shared register and takes it out when destroyed.
 * `Settle` sleeps on the condition variable until the register is empty or its youngest entry is
 * too old.
 */
#include "platform/io/Background.h"

#include <condition_variable>
#include <mutex>

namespace Background {
namespace {

using Steady = std::chrono::steady_clock;

struct Register {
    std::mutex mutex;
    std::condition_variable ended;
    std::map<uint64_t, Steady::time_point> starts;  // by id, so the youngest is last
    uint64_t nextId = 0;
};

// Never destroyed: activities end on other threads while the program exits.
Register& InFlight() {
    static Register& inFlight = *new Register;
    return inFlight;
}

}  // namespace

bool Settle(double limitSeconds) {
    Register& inFlight = InFlight();
    auto limit = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(limitSeconds));
    std::unique_lock lock(inFlight.mutex);
    while (!inFlight.starts.empty()) {
        // Worked out anew each round, as work may start during the wait. With a limit of 10 and
        // starts at 0 and 4, it gives up at 14.
        Steady::time_point deadline = inFlight.starts.rbegin()->second + limit;
        if (Steady::now() >= deadline) return false;
        inFlight.ended.wait_until(lock, deadline);
    }
    return true;
}

Activity::Activity() {
    Register& inFlight = InFlight();
    std::lock_guard lock(inFlight.mutex);
    // Number and time are taken under one lock, so ids follow the order of the starts.
    id_ = inFlight.nextId++;
    inFlight.starts[id_] = Steady::now();
}

Activity::~Activity() {
    Register& inFlight = InFlight();
    std::lock_guard lock(inFlight.mutex);
    inFlight.starts.erase(id_);
    inFlight.ended.notify_all();
}

}  // namespace Background
