// How much memory the program and the machine have, in bytes.
#pragma once

#include <cstdint>

struct Memory {
    static Memory Measure();

    int64_t resident = 0;
    int64_t peakResident = 0;
    int64_t heapUsed = 0;
    int64_t heapReserved = 0;
    int64_t systemTotal = 0;
    int64_t systemAvailable = 0;
};
