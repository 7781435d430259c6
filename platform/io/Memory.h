// How much memory the program and the machine have, in bytes.
#pragma once

#include <cstdint>

struct Memory {
    static Memory Measure();
    /// Once, at start. With the system's heap, large blocks, which are pictures, get pages of their own that go back to
    /// the system when they are freed: cut from the heap, they would leave holes among the small objects that outlive
    /// them, and the heap would grow with every screen. The release build's heap does so by itself.
    static void SetUpHeap();
    /// Returns to the system the pages that the heap holds free, which it otherwise keeps for later: the main thread's,
    /// those of threads that have ended, and, as each next has nothing to do, the workers' own. Call it on the main
    /// thread once a screen has been let go, or has come to rest; after a large one it takes a few milliseconds.
    static void GiveBack();
    /// The same for the calling thread's own pages, which the release build's heap keeps for each thread apart.
    static void GiveBackThisThread();

    int64_t resident = 0;
    int64_t peakResident = 0;
    /// In use by the program. The release build's heap does not count it, and gives what it holds instead.
    int64_t heapUsed = 0;
    int64_t heapReserved = 0;
    int64_t systemTotal = 0;
    int64_t systemAvailable = 0;
};
