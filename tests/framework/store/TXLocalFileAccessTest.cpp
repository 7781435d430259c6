#include "framework/store/TXLocalFileAccess.h"

#include <future>

#include "platform/io/Workers.h"
#include "tests/support/SceneTest.h"

namespace {

using namespace Tarnix::TXLocalFileAccess;
using TXLocalFileAccessTest = SceneTest;

/// Keeps every worker busy for as long as it lives.
struct BlockedPool {
    BlockedPool() {
        const auto gate = release.get_future().share();
        for (int i = 0; i < 64; ++i) Workers::Post([gate] { gate.wait(); });
    }
    ~BlockedPool() { release.set_value(); }
    std::promise<void> release;
};

TEST_F(TXLocalFileAccessTest, ThreeWritesRunAtOnceAndEachHoldsItsPathEvenWhenAbandoned) {
    const Files::Path folder = dataDir.path / "new/folder";
    {
        BlockedPool blocked;
        for (const char* name : {"a", "b", "c", "d"}) Stepper(WriteAsync(folder / name, "first")).Step();
        Stepper second(WriteAsync(folder / "a", "second"));
        EXPECT_FALSE(second.Step());
        EXPECT_EQ(second.Result(), Result::Loading);
    }
    RunFrames();
    EXPECT_EQ(Await(ReadAsync(folder / "a")), "first");
    EXPECT_EQ(Await(ReadAsync(folder / "c")), "first");
    EXPECT_EQ(Await(ReadAsync(folder / "d")), std::nullopt);

    EXPECT_EQ(Await(WriteAsync(folder / "a", "third")), Result::Success);
    EXPECT_EQ(Read(folder / "a"), "third");
    EXPECT_EQ(Await(WriteAsync(folder / "a/below", "x")), Result::Error);
}

}  // namespace
