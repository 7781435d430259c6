/*
 * Stores preferences in a temporary data folder and checks what a later reader finds there after a
 * close, an exit, a kill or a failed save. The tests that end a process do so inside EXPECT_EXIT,
 * which runs the statement in a child, so the parent's reads can only see what the child got onto
 * the disk.
 */
#include "platform/io/Prefs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "platform/data/Json.h"
#include "platform/io/Files.h"
#include "tests/support/TempDir.h"

namespace {

struct PrefsTest : testing::Test {
    // Members are built in this order, so dir is in place before Paths::Persistent() is asked for
    // the path.
    TempDataDir dir;
    Files::Path file = Paths::Persistent() / "prefs.json";
};

TEST_F(PrefsTest, KindsSurviveARestartInAPrivateFile) {
    Prefs::SetString("text", "♥\n\xFF");
    Prefs::SetInt("whole", 1);
    // The second write replaces the kind as well as the value: GetInt below finds no whole number
    // and returns its default, 9.
    Prefs::SetFloat("whole", 1);
    Prefs::SetFloat("volume", 0.7f);
    Prefs::SetInt("count", -3);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Close();

    EXPECT_EQ(Prefs::GetString("text"), "♥\n\xFF");
    EXPECT_EQ(Prefs::GetFloat("whole"), 1);
    EXPECT_EQ(Prefs::GetInt("whole", 9), 9);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.7f);
    EXPECT_EQ(Prefs::GetInt("count"), -3);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    using std::filesystem::perms;
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(PrefsTest, WritesReachTheDiskUnaskedAndSurviveAKill) {
    auto writeUntilKilled = [&] {
        // Nothing here calls Save, so the loop ends only once a save in the background has made
        // the file. SIGKILL then lets no exit handler run.
        for (int i = 1; !Files::Exists(file); ++i) {
            Prefs::SetInt("count", i);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        raise(SIGKILL);
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_GT(Prefs::GetInt("count"), 0);
}

TEST_F(PrefsTest, LastWriteIsSavedAtExit) {
    EXPECT_EXIT((Prefs::SetInt("count", 5), exit(0)), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Prefs::GetInt("count"), 5);
}

TEST_F(PrefsTest, DamagedFilesAreSetAside) {
    testing::internal::CaptureStderr();
    // The first text is cut off, the second is valid JSON but no object. Each is kept under the
    // next free number while a new file takes its place.
    for (const char* damaged : {"{\"uid\":\"12", "[]"}) {
        Files::Write(file, damaged);
        Prefs::SetInt("count", 1);
        Prefs::Close();
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file.string()));
    EXPECT_EQ(Files::Read(file.string() + ".damaged-1"), "{\"uid\":\"12");
    EXPECT_EQ(Files::Read(file.string() + ".damaged-2"), "[]");
    EXPECT_EQ(Prefs::GetInt("count"), 1);
}

TEST_F(PrefsTest, AFailedSaveIsReportedOnceAndTriedAgainUnasked) {
    testing::internal::CaptureStderr();
    Files::MakeFolder(file);
    Prefs::SetInt("count", 1);
    EXPECT_FALSE(Prefs::Save());
    Prefs::SetInt("count", 2);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(Prefs::IsFailing());
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(warnings, '\n'), 1) << warnings;

    Files::Delete(file);
    // Waits at most 100 times 100 ms, ten seconds, without another Set or Save.
    for (int wait = 0; wait < 100 && Prefs::IsFailing(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_FALSE(Prefs::IsFailing());
    EXPECT_EQ(Json::Parse(Files::Read(file))["count"], Json(2));
}

TEST_F(PrefsTest, ABatchReachesTheDiskWholeOrNotAtAll) {
    auto killInTheMiddle = [] {
        const Prefs::Batch together;
        Prefs::SetInt("first", 1);
        // Long enough for the saver, which would save the first without the batch.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Prefs::SetInt("second", 2);
        raise(SIGKILL);
    };
    EXPECT_EXIT(killInTheMiddle(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(Files::Exists(file));

    auto killAfter = [] {
        {
            const Prefs::Batch together;
            Prefs::SetInt("first", 1);
            Prefs::SetInt("second", 2);
        }
        raise(SIGKILL);
    };
    EXPECT_EXIT(killAfter(), testing::KilledBySignal(SIGKILL), "");
    // Only both values together make 3; one alone would give 1 or 2.
    EXPECT_EQ(Prefs::GetInt("first") + Prefs::GetInt("second"), 3);
}

}  // namespace
