#include "platform/io/Memory.h"

#include "platform/io/Background.h"
#include "platform/io/Workers.h"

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

// A worker's burst of small blocks, freed on the main thread as a screen lets go of what they made, leaves pages that
// only the worker's own heap can hand back: giving back reaches them once the worker is idle.
TEST(Memory, GivingBackReachesTheWorkersOwnPages) {
    Memory::SetUpHeap();
    Memory::GiveBack();
    Background::Settle();
    const Memory before = Memory::Measure();
    constexpr std::size_t kBlocks = (kBlock / 4) / 1024;
    std::vector<Job<std::vector<void*>>> bursts;
    for (int worker = 0; worker < 4; ++worker) {
        bursts.push_back(Workers::Run([] {
            std::vector<void*> blocks(kBlocks);
            for (void*& block : blocks) std::memset(block = std::malloc(1024), 1, 1024);
            return blocks;
        }));
    }
    for (auto& burst : bursts) {
        for (void* block : burst.Take()) std::free(block);
    }
    const Memory freed = Memory::Measure();
    Memory::GiveBack();
    Background::Settle();
    const Memory after = Memory::Measure();
    EXPECT_LT(after.heapReserved - before.heapReserved, int64_t(kBlock) / 8)
        << (freed.heapReserved - before.heapReserved) / 1024 << " KiB were held once the blocks were freed";
}
#endif
