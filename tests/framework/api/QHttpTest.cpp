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
        EXPECT_TRUE(http.isDone);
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

    // An object runs once: a second run, while the first goes on or after it, changes nothing.
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Await(inMemory.ExecAPI());
    EXPECT_TRUE(inMemory.isDone);
    EXPECT_EQ(inMemory.data, body);
    QHttp running(url);
    Stepper<void> first(running.ExecAPI());
    ASSERT_TRUE(first.Step());
    Await(running.ExecAPI());
    EXPECT_FALSE(running.isDone);
    EXPECT_EQ(running.code, 0);
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string refusal = "[QHttp]1インスタンスで2回実行は不可";
    ASSERT_NE(log.find(refusal), std::string::npos);
    EXPECT_NE(log.find(refusal, log.find(refusal) + 1), std::string::npos);
}

// The body is decoded once into text, which is kept beside the bytes.
TEST_F(QHttpTest, TheBodyIsReadAsTextOnceAndStaysInBytes) {
    const struct {
        std::string body;
        std::string text;
    } cases[] = {{"\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"}, {"\xFF\xFE", "Encoding Exception"}, {"", ""}};
    for (const auto& [body, text] : cases) {
        SCOPED_TRACE(text);
        QHttp http(Host("t.txt", body));
        EXPECT_EQ(http.text(), "");
        Await(http.ExecAPI());
        EXPECT_EQ(http.text(), text);
        EXPECT_EQ(&http.text(), &http.text());
        EXPECT_EQ(http.data, body);
        EXPECT_EQ(http.dataLength(), body.size());
    }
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
