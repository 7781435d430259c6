#include "framework/api/QHttp.h"

#include "platform/host/Device.h"
#include "platform/io/Settings.h"
#include "tests/support/LocalService.h"

namespace {

using namespace Tarnix;

using QHttpTest = LocalServiceTest;

// The free space is measured before the write: a body as long as it is refused, and nothing is written. Whatever the
// save gives, the body stays in memory.
TEST_F(QHttpTest, ADownloadIsSavedOnlyWhenTheDiskHasMoreRoomThanItsBodyAndKeepsItsBody) {
    const std::string body(1000, 'x');
    const std::string url = Host("a.bin", body);
    const struct {
        std::int64_t freeSpace;
        int code;
        bool isWritten;
    } cases[] = {{1000, QHttp::QHTTP_CODE_SAVE_STORAGE_ERROR, false},
                 {999, QHttp::QHTTP_CODE_SAVE_STORAGE_ERROR, false},
                 {1001, QHttp::QHTTP_CODE_SUCCESS, true}};
    for (const auto& [freeSpace, code, isWritten] : cases) {
        SCOPED_TRACE(freeSpace);
        const Files::Path file = dataDir.path / std::to_string(freeSpace) / "a.bin";
        Device::SetFreeSpace(freeSpace);
        QHttp http(url);
        Await(http.ExecDownload(file));
        EXPECT_EQ(http.code, code);
        EXPECT_EQ(http.data, body);
        EXPECT_EQ(Files::Exists(file), isWritten);
        if (isWritten) EXPECT_EQ(Files::Read(file), body);
    }
    Device::SetFreeSpace(std::nullopt);

    // Without a path, nothing is saved, and the body is kept as the server gave it.
    QHttp inMemory(url);
    Await(inMemory.ExecDownload({}));
    EXPECT_EQ(inMemory.code, QHttp::QHTTP_CODE_SUCCESS);
    EXPECT_EQ(inMemory.data, body);

    // A failure is not saved over what the file held.
    const Files::Path kept = dataDir.path / "kept.bin";
    Files::Write(kept, "old");
    QHttp missing(UrlOf("missing.bin"));
    Await(missing.ExecDownload(kept));
    EXPECT_EQ(missing.code, 404);
    EXPECT_EQ(Files::Read(kept), "old");

    // An object runs once.
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Await(inMemory.ExecAPI());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[QHttp]1インスタンスで2回実行は不可"), std::string::npos);
}

// A save that cannot be made says why, with the body still in memory.
TEST_F(QHttpTest, ASaveThatCannotBeMadeNamesItsKind) {
    const std::string url = Host("a.bin", "body");
    const Files::Path blocked = dataDir.path / "file";
    Files::Write(blocked, "in the way");
    const struct {
        Files::Path path;
        int code;
    } cases[] = {{blocked / "a.bin", QHttp::QHTTP_CODE_SAVE_IO_ERROR},
                 {dataDir.path / std::string(300, 'n') / "a.bin", QHttp::QHTTP_CODE_SAVE_PATH_ERROR}};
    for (const auto& [path, code] : cases) {
        QHttp http(url);
        Await(http.ExecDownload(path));
        EXPECT_EQ(http.code, code) << path;
        EXPECT_EQ(http.data, "body");
    }
}

}  // namespace
