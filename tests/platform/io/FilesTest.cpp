/*
 * Checks file access, the data and cache folders, and resource lookup against a real file system.
 * Tests that touch the disk build their files under a TempDir of their own and compare what is
 * read or listed afterwards, so a leftover file shows up as an extra element. The clock, the
 * environment variables and the resource roots are state of the whole process, which each test
 * sets before the calls that depend on it.
 */
#include "platform/io/Files.h"

#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/io/Resources.h"
#include "tests/support/TempDir.h"

using testing::ElementsAre;

TEST(Files, OutsideNamesStayUnderTheRoot) {
    EXPECT_EQ(Files::SafeJoin("/root", "//img/./a..b.png"), "/root/img/a..b.png");
    // Names in any script, and a step as long as a file system takes, are fine.
    for (const std::string& name :
         std::vector<std::string>{"\u3042\u3044/\u00e9t\u00e9.mp3", "\U0001F3B5 theme.mp3", std::string(255, 'a')}) {
        EXPECT_EQ(Files::TrySafeJoin("/root", name), Files::Path("/root") / name) << name;
    }
    std::string deep;
    // Each step of 250 bytes is short enough alone, but 20 * 251 = 5020 bytes exceed the 4096 that
    // Linux takes for a path.
    for (int step = 0; step < 20; ++step) deep += std::string(250, 'a') + "/";
    const std::vector<std::string> hostile{"",
                                           "/",
                                           ".",
                                           "..",
                                           "a/../../b",
                                           "..\\b",
                                           {'a', '\0', 'b'},
                                           "a\x7f.png",
                                           "a\u0085.png",
                                           "still\u202Egnp.exe",  // turns the rest around
                                           "\u2066a.png",
                                           "\u200Ba.png",
                                           "\uFEFFa.png",  // invisible
                                           "\xff.png",
                                           "\xc0\xaf.png",
                                           "\xed\xa0\x80.png",
                                           "a\xe3\x81",  // a stray byte, an overlong "/", a surrogate, a cut
                                                         // character
                                           std::string(256, 'a'),
                                           "a/" + std::string(256, 'b'),
                                           deep};
    for (const std::string& name : hostile) {
        EXPECT_THROW(Files::SafeJoin("/root", name), FileError) << name;
        EXPECT_EQ(Files::TrySafeJoin("/root", name), std::nullopt) << name;
    }
}

TEST(Files, WritesWholeFilesAndLeavesNothingAfterAFailure) {
    TempDir dir;
    Files::Path file = dir.path / "a/b/file";
    Files::Write(file, "old contents");
    // Zero bytes show that contents go by length, not up to a terminator.
    Files::Write(file, std::string(100'000, '\0'));
    EXPECT_EQ(Files::Read(file), std::string(100'000, '\0'));

    EXPECT_THROW(Files::Write(dir.path / "a/b", "onto a folder"), FileError);
    EXPECT_FALSE(Files::TryRead(dir.path / "a"));
    // The one element shows both that the failed write left no temporary file and that folders are
    // not listed.
    EXPECT_THAT(Files::ListRecursive(dir.path), ElementsAre(file));
    EXPECT_EQ(Files::Size(dir.path), 100'000);
    // The folder does not exist yet, so the answer has to come from one above it.
    EXPECT_GT(Files::FreeSpace(dir.path / "not/yet"), 0);
}

TEST(Files, ReadsNoMoreThanAllowedAndAnUnfinishedWriterLeavesNothing) {
    TempDir dir;
    Files::Write(dir.path / "file", "12345");
    EXPECT_EQ(Files::TryRead(dir.path / "file", 5), "12345");
    // The limit is inclusive, and a longer file gives nothing rather than its first four bytes.
    EXPECT_FALSE(Files::TryRead(dir.path / "file", 4));
    // A device has no size, and never ends.
    EXPECT_FALSE(Files::TryRead("/dev/zero", 1 << 20));

    {
        // Only Append is called before the scope ends, so the old contents must survive.
        Files::Writer writer(dir.path / "file");
        writer.Append("new");
    }
    EXPECT_EQ(Files::Read(dir.path / "file"), "12345");
    EXPECT_THAT(Files::List(dir.path), ElementsAre(dir.path / "file"));
}

TEST(Files, AgesFollowTheProgramsClock) {
    TempDir dir;
    Clock::MakeVirtual(1'000'000'000'000);
    Files::Write(dir.path / "file", "");
    Clock::Skip(3 * 86400);
    // Exactly three days come out only if Write stamps the file by the virtual clock, not the
    // system's.
    EXPECT_EQ(Files::Age(dir.path / "file"), TimeSpan::FromDays(3));
    Files::Touch(dir.path / "file");
    EXPECT_EQ(Files::LastUsed(dir.path / "file"), DateTime::Now());
    EXPECT_FALSE(Files::Age(dir.path / "missing"));
}

TEST(Paths, FollowXdgAndLockOutASecondCopy) {
    TempDir dir;
    setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    // The XDG rules have a relative path ignored, hence the fallback to .cache under HOME.
    setenv("XDG_CACHE_HOME", "relative", 1);
    setenv("HOME", dir.path.c_str(), 1);
    EXPECT_EQ(Paths::Persistent(), dir.path / "amberwick");
    EXPECT_EQ(Paths::Cache(), dir.path / ".cache/amberwick");

    ASSERT_TRUE(Paths::LockDataDir());
    // The second attempt runs in a child process while this one holds the lock; exit code 0 is the
    // `false` of a refusal.
    EXPECT_EXIT(_exit(Paths::LockDataDir()), testing::ExitedWithCode(0), "");
}

TEST(Resources, LaterRootsWinAndPathsCannotLeaveThem) {
    TempDir dir;
    for (const char* name : {"one/Test/a.png", "one/Test/deep/b.png", "two/Test/a.jpg", "secret.png"})
        Files::Write(dir.path / name, name);
    Resources::AddRoot(dir.path / "one");
    Resources::AddRoot(dir.path / "two");
    // The later root wins even though .png, which only the first root has, comes first in the
    // list.
    EXPECT_EQ(Resources::Read("Test/a", {".png", ".jpg"}), "two/Test/a.jpg");
    EXPECT_THAT(Resources::List("Test", ".png"), ElementsAre("Test/a", "Test/deep/b"));
    // The file does exist beside the roots, so only the refusal to leave them can hide it.
    EXPECT_FALSE(Resources::Find("../secret", {".png"}));
}
