/*
 * Checks how the app's cache folders are pruned, cleared, written to and measured, and how file
 * names are told apart by kind. The cleaning tests lay out small files under the persistent
 * folder, move the clock on where age matters, run the cleaning call and compare the names that
 * are left. The tests on sizes, due days and names look at returned values instead.
 */
#include "app/core/utility/FileUtility.h"

#include "app/core/utility/DeviceInfo.h"
#include "app/core/utility/EngineConfig.h"
#include "platform/io/Settings.h"
#include "tests/support/SceneTest.h"

using namespace FileUtility;
using testing::ElementsAre;

class FileUtilityTest : public SceneTest {
protected:
    // Five bytes a file: the size limits and totals below are counted from this.
    static void Put(const std::string& name) { Files::Write(Paths::Persistent() / name, "12345"); }
    static void NextDay() { Clock::Skip(24 * 3600); }
    // Names come without folder or extension but in the order of the listing, which ElementsAre
    // checks too, so the expected names are sorted by path.
    static std::vector<std::string> Left() {
        std::vector<std::string> names;
        for (const Files::Path& file : Files::ListRecursive(Paths::Persistent())) names.push_back(file.stem());
        return names;
    }
};

TEST_F(FileUtilityTest, EachCacheIsPrunedByItsOwnRule) {
    for (const char* name : {"Weekly/a/old", "Audio/BGM/old", "Audio/SE/effect", "Size/a/one", "Size/two"}) Put(name);
    Files::Write(GetTodayDirPath() / "old", "");
    NextDay();
    Put("Weekly/a/young");
    NextDay();
    Files::Write(GetTodayDirPath() / "today", "");

    // The old files are now two days old and young is one, so a limit of 2 takes Weekly/a/old and
    // spares Weekly/a/young.
    CheckWeeklyDirectory(2);
    CheckDailyDirectory();
    // Size holds 2 x 5 = 10 bytes: with a limit of 11 both files stay, with 10 both go, so
    // reaching the limit is enough.
    CheckSizeDirectory(11);
    EXPECT_THAT(Left(), ElementsAre("effect", "today", "one", "two", "young"));
    CheckSizeDirectory(10);
    // Even the largest day count must keep young, so counting back that far may not wrap around.
    CheckWeeklyDirectory(INT32_MAX);
    EXPECT_THAT(Left(), ElementsAre("effect", "today", "young"));
}

TEST_F(FileUtilityTest, TheCharacterOnShowIsSpared) {
    const std::string top = "MyRoom/common/myroom/top/";
    Put(top + "inn/chara/1/shown");
    Put(top + "inn/chara/2/other");
    // Both folders are touched at the same moment, so age cannot tell them apart and only being on
    // show spares one.
    for (const char* chara : {"inn/chara/1", "inn/chara/2"}) Files::Touch(Paths::Persistent() / top / chara);
    NextDay();
    CheckMyroomDirectory(1, "inn", 1);
    EXPECT_THAT(Left(), ElementsAre("shown"));
}

// The day so many days back is counted on the calendar, across a month's end, and a day on it is due.
TEST_F(FileUtilityTest, ADayIsDueOnOrBeforeTheDaySoManyDaysBack) {
    // Noon on 1 March 2027, not a leap year: one day back is 28 February and seven back is 22
    // February, so the 23rd is not yet due.
    Clock::Skip((DateTime(2027, 3, 1, 12) - DateTime::Now()).TotalSeconds());
    const std::tuple<const char*, int, bool> cases[] = {{"20270228", 1, true},
                                                        {"20270301", 1, false},
                                                        {"20270222", 7, true},
                                                        {"20270223", 7, false},
                                                        {"20270301", 0, true}};
    for (const auto& [day, keepDays, due] : cases)
        EXPECT_EQ(IsDeleteCheck(day, keepDays), due) << day << " " << keepDays;
    EXPECT_ANY_THROW(IsDeleteCheck("2027-02-22", 7));
}

TEST_F(FileUtilityTest, AWriteStaysInItsFolderAndOneWithoutDataDeletes) {
    const Files::Path folder = GetCacheDirPath(CACHE_TYPE::Title);
    // Left also lists the folder above, so a file that escaped there would show up in the next
    // check.
    EXPECT_FALSE(writeFile(folder, "../outside", "1"));
    EXPECT_TRUE(writeFile(folder, "inside", "1"));
    EXPECT_THAT(Left(), ElementsAre("inside"));
    EXPECT_TRUE(writeFile(folder, "inside", std::nullopt));
    EXPECT_THAT(Left(), ElementsAre());
}

TEST_F(FileUtilityTest, ClearingTheCachesKeepsTheBackup) {
    Settings::Load(Paths::Share() / "config/sample.json");
    for (const char* name : {"Persistent/a", "dlc/b", "Audio/SE/c", "Data/rsp"}) Put(name);
    AllDeleteDirectory();
    EXPECT_THAT(Left(),
                testing::AllOf(testing::Contains("rsp"), testing::Each(testing::Not(testing::AnyOf("a", "b", "c")))));
    // From the story cache this path would lead to the Data folder that the clear has just spared,
    // so it throws instead of returning a path.
    EXPECT_THROW(GetCacheDirPath(CACHE_TYPE::Story, "../Data"), FileError);
}

TEST_F(FileUtilityTest, TheForcedClearTakesOnlyTheSmallCaches) {
    for (const char* name : {"Persistent/a", "Weekly/b", "Daily/20260101/c", "Size/d", "Title/e", "dlc/f"}) Put(name);
    // Unlike AllDeleteDirectory, this leaves dlc alone.
    ForceDeleteDirectory();
    EXPECT_THAT(Left(), ElementsAre("e", "f"));
}

TEST_F(FileUtilityTest, ASizeCountsEveryFileBelowTheFolder) {
    for (const char* name : {"Size/a", "Size/b/c", "Size/b/d/e"}) Put(name);
    EXPECT_EQ(GetDirectorySize(GetCacheDirPath(CACHE_TYPE::Size)), 15);
    // Below b lie c and d/e, 2 x 5 bytes, so nested folders count as well.
    EXPECT_EQ(CalcDirectorySize(GetCacheDirPath(CACHE_TYPE::Size, "b")), 10);
}

// The size goes into the report of a failure, which a folder not yet made must not make fail in its turn.
TEST_F(FileUtilityTest, TheReportedSizeIsInWholeKilobytesAndAMissingFolderWeighsNothing) {
    Files::Write(Paths::Persistent() / "Report/a", std::string(999, 'x'));
    EXPECT_EQ(DeviceInfo::GetDeviceSaveMaterialSize(Paths::Persistent() / "Report"), "999Byte");
    // Together the two files hold 999 + 1501 = 2500 bytes, told as 2KB without a fraction.
    Files::Write(Paths::Persistent() / "Report/b", std::string(1501, 'x'));
    EXPECT_EQ(DeviceInfo::GetDeviceSaveMaterialSize(Paths::Persistent() / "Report"), "2KB");
    EXPECT_EQ(DeviceInfo::GetDeviceSaveMaterialSize(Paths::Persistent() / "Missing"), "0Byte");
}

TEST_F(FileUtilityTest, AnExtensionIsTakenAsItIsSpelledAndAFilesKindAlsoFromItsWholeName) {
    using namespace EngineConfig;
    const std::tuple<const char*, bool (*)(std::string_view), bool> cases[] = {
        {".png", IsImageExtension, true}, {".jpeg", IsImageExtension, true},  {".PNG", IsImageExtension, false},
        {"png", IsImageExtension, false}, {"a.png", IsImageExtension, false}, {".mp3", IsSoundExtension, true},
        {".mp4", IsMovieExtension, true}, {"mp4", IsMovieExtension, false},   {"101.bytes", IsFileBytes, true},
        {"index.xml", IsFileXML, true},   {"story/7.json", IsFileJSON, true}, {"7.json.tmp", IsFileJSON, false},
    };
    // The image, sound and movie tests want the bare extension with its dot in lower case; the
    // IsFile ones accept a whole name or path and go by its end.
    for (const auto& [name, test, expected] : cases) EXPECT_EQ(test(name), expected) << name;
}
