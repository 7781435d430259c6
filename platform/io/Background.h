// Keeps count of the HTTP transfers and worker jobs in flight, so that a program on a virtual clock can wait for them.
#pragma once

#include <cstdint>

namespace Background {

// Blocks until all have finished, and says whether they did. Each is waited for only until it is `limitSeconds` old by
// the machine's own clock, so an answer that never comes costs that time once, not in every call.
bool Settle(double limitSeconds = 10);

// One piece of work, in flight for as long as this lives.
class Activity {
public:
    Activity();
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;
    ~Activity();

private:
    uint64_t id_;
};

}  // namespace Background
