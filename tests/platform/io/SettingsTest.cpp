/*
 * Writes small JSON files to a temporary folder, loads them one after another into the shared
 * Settings, and checks the values and error messages that come out. Errors must fit on one line
 * and name a file.
 */
#include "platform/io/Settings.h"

#include <gmock/gmock.h>

#include "platform/io/Files.h"
#include "tests/support/TempDir.h"

namespace {

struct SettingsTest : testing::Test {
    void Load(const char* name, std::string_view text) {
        Files::Write(dir.path / name, text);
        Settings::Load(dir.path / name);
    }

    static auto FailsWith(const char* text) {
        using namespace testing;
        return ThrowsMessage<SettingsError>(AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
    }

    TempDir dir;
};

TEST_F(SettingsTest, LaterFilesOverrideAndErrorsNameTheSource) {
    Load("base.json", R"({"HOST":"a","ORIGINS":["x","y"],"TIMEOUT":"8"})");
    Load("own.json", R"({"HOST":"b"})");
    EXPECT_EQ(Settings::Text("HOST"), "b");
    EXPECT_THAT(Settings::List("ORIGINS"), testing::ElementsAre("x", "y"));
    // The value is the string "8", which is not taken for a number. The error names base.json,
    // where the value came from, though own.json was loaded later; a missing key is blamed on the
    // last file.
    EXPECT_THAT([] { Settings::Int("TIMEOUT"); },
                FailsWith("base.json: the setting \"TIMEOUT\" must be a whole number"));
    EXPECT_THAT([] { Settings::Text("KEY"); }, FailsWith("own.json: the setting \"KEY\" is missing"));
}

TEST_F(SettingsTest, ABadFileGivesOneLineAndChangesNothing) {
    // Several texts hold a good "A" before the fault, so the last check shows that nothing is kept
    // from a refused file.
    for (const char* text : {"", "{\"A\":1,\n", "[]", R"({"A":1,"B\n":{}})", R"({"A":[null]})"}) {
        EXPECT_THAT([&] { Load("bad.json", text); }, FailsWith("bad.json: ")) << text;
    }
    EXPECT_THAT([&] { Settings::Load(dir.path / "gone.json"); }, FailsWith("gone.json"));
    // Whole and well formed, but longer than any settings file, as a device in its place would be.
    const std::string longer = R"({"A":")" + std::string(1 << 20, 'a') + R"("})";
    EXPECT_THAT([&] { Load("bad.json", longer); }, FailsWith("bad.json: "));
    EXPECT_FALSE(Settings::Has("A"));
}

}  // namespace
