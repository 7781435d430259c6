#include "platform/io/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#ifdef AMBERWICK_MIMALLOC
#include <mimalloc.h>
#endif

namespace {

constexpr std::size_t kBlock = 64 << 20;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_IS_THE_SANITIZERS 1
#endif
#endif
#ifdef HEAP_IS_THE_SANITIZERS
/// The sanitizers keep a heap of their own, which tells nobody what it holds.
constexpr bool kHeapIsCounted = false;
#else
constexpr bool kHeapIsCounted = true;
#endif

}  // namespace

// The figures that the benchmark and the debug menu show come from the heap that the program really uses.
TEST(Memory, HeapFiguresCountWhatIsTaken) {
    Memory::SetUpHeap();
    const Memory before = Memory::Measure();
    char* block = static_cast<char*>(std::malloc(kBlock));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kBlock);
    const Memory after = Memory::Measure();
    if (kHeapIsCounted) {
        EXPECT_GE(after.heapUsed - before.heapUsed, int64_t(kBlock));
        EXPECT_GE(after.heapReserved, after.heapUsed);
    }
    EXPECT_GE(after.resident - before.resident, int64_t(kBlock) / 2);
    std::free(block);
    Memory::GiveBack();
}

#ifdef AMBERWICK_MIMALLOC
// A library linked ahead of the heap would take malloc for itself, and every figure above would be of a heap unused.
TEST(Memory, EveryThreadAndLibraryTakesFromTheReleaseHeap) {
    std::unique_ptr<int> made = std::make_unique<int>(1);
    void* taken = std::malloc(100);
    void* onAThread = nullptr;
    std::thread([&] { onAThread = std::malloc(100); }).join();
    char* copied = strdup("a copy made inside the C library");
    for (void* block : {static_cast<void*>(made.get()), taken, onAThread, static_cast<void*>(copied)})
        EXPECT_TRUE(mi_is_in_heap_region(block));
    std::free(copied);
    std::free(onAThread);
    std::free(taken);
}
#endif
