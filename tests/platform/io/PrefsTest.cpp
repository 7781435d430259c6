#include "platform/io/Prefs.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "platform/io/Files.h"
#include "tests/support/TempDir.h"

namespace {

struct PrefsTest : testing::Test {
    TempDataDir dir;
    Files::Path file = Paths::Persistent() / "prefs.json";
};

TEST_F(PrefsTest, KindsSurviveARestartInAPrivateFile) {
    Prefs::SetString("text", "♥\n\xFF");
    Prefs::SetInt("whole", 1);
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

TEST_F(PrefsTest, AFailedSaveIsReportedAndMadeUpFor) {
    Files::MakeFolder(file);
    Prefs::SetInt("count", 1);
    EXPECT_FALSE(Prefs::Save());
    Files::Delete(file);
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt("count"), 1);
}

}  // namespace
