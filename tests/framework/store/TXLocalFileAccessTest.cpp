#include "framework/store/TXLocalFileAccess.h"

#include <sys/wait.h>

#include <cstdlib>
#include <future>

#include "platform/data/Format.h"
#include "platform/host/Device.h"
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
        EXPECT_EQ(writeCounter, maxWriteNum + 1);
        EXPECT_THAT(lockFilePath, testing::ElementsAre(folder / "a", folder / "b", folder / "c"));
        Stepper second(WriteAsync(folder / "a", "second"));
        EXPECT_FALSE(second.Step());
        EXPECT_EQ(second.Result(), Result::Loading);
        // A write that waits for its turn has no result yet, which reads as Loading too.
        Stepper waiting(WriteAsync(folder / "e", "first"));
        EXPECT_TRUE(waiting.Step());
        EXPECT_EQ(GetWriteResult(waiting.Result()), Result::Loading);
        EXPECT_EQ(GetWriteResult(second.Result()), Result::Loading);
    }
    RunFrames();
    EXPECT_EQ(writeCounter, 0);
    EXPECT_THAT(lockFilePath, testing::IsEmpty());
    EXPECT_EQ(Await(ReadAsync(folder / "a")), "first");
    EXPECT_EQ(Await(ReadAsync(folder / "c")), "first");
    EXPECT_EQ(Await(ReadAsync(folder / "d")), std::nullopt);

    EXPECT_EQ(Await(WriteAsync(folder / "a", "third")), Result::Success);
    EXPECT_EQ(Read(folder / "a"), "third");
    EXPECT_EQ(Await(WriteAsync(folder / "a/below", "x")), Result::Error);
}

// On a disk of a few blocks of its own, which the case mounts by running itself again where it may.
TEST_F(TXLocalFileAccessTest, TooLittleRoomRefusesAWriteOnceItsFolderIsMade) {
    const char* disk = std::getenv("AMBERWICK_SMALL_DISK");
    if (!disk) {
        if (std::system("unshare -Urm mount -t tmpfs tmpfs /tmp >/dev/null 2>&1") != 0) {
            GTEST_SKIP() << "this system mounts no disk for a test";
        }
        const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string command = Format(
            "unshare -Urm sh -c 'mount -t tmpfs -o size=64k tmpfs {0} && AMBERWICK_SMALL_DISK={0} {1} "
            "--gtest_filter={2}.{3}'",
            dataDir.path.string(), std::filesystem::read_symlink("/proc/self/exe").string(), info.test_suite_name(),
            info.name());
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return;
    }
    const Files::Path file = Files::Path(disk) / "new/folder/file";
    const std::string room(Files::FreeSpace(disk), 'x');
    EXPECT_EQ(Await(WriteAsync(file, room)), Result::ErrorStorageNoSpace);
    EXPECT_TRUE(Files::FolderExists(file.parent_path()));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Await(WriteAsync(file, room.substr(1))), Result::Success);
    EXPECT_EQ(Read(file), room.substr(1));

    // Only the room the platform tells of is a lack of space; a disk that fills during the write fails it as any
    // other failed write does.
    Device::SetFreeSpace(int64_t{1} << 30);
    const Result filled = Await(WriteAsync(Files::Path(disk) / "other", std::string(room.size() * 2, 'y')));
    Device::SetFreeSpace(std::nullopt);
    EXPECT_EQ(filled, Result::Error);
}

// The room is the platform's word for it, as on a phone that is nearly full: data as long as the room is refused.
TEST_F(TXLocalFileAccessTest, ThePlatformsFreeSpaceDecidesWhetherAWriteHasRoom) {
    const Files::Path file = dataDir.path / "new/folder/file";
    Device::SetFreeSpace(10);
    const Result refused = Await(WriteAsync(file, std::string(10, 'x')));
    const Result written = Await(WriteAsync(file, std::string(9, 'x')));
    Device::SetFreeSpace(std::nullopt);
    EXPECT_EQ(refused, Result::ErrorStorageNoSpace);
    EXPECT_EQ(written, Result::Success);
    EXPECT_EQ(Read(file), std::string(9, 'x'));
}

}  // namespace
