#include "app/story/play/loader/StoryFiles.h"

#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/data/MasterDao.h"
#include "app/story/play/loader/VerticalStoryFiles.h"
#include "tests/support/LocalService.h"

TEST(StoryFiles, TheLoadingBarCountsTheFileOnItsWayAndTheLabelItsWholePercent) {
    struct Case {
        int done, asked;
        float share;
        int percent;
    };
    const Case cases[] = {
        {0, 3, 1 / 3.0f, 33}, {1, 3, 2 / 3.0f, 66}, {3, 10, 0.4f, 40}, {0, 0, 1, 100}, {3, 3, 1, 100},
    };
    for (const Case& c : cases) {
        const StoryFiles::Progress shown =
            StoryFiles::ProgressOf({.downloadedCount = c.done, .downloadRequestCount = c.asked});
        EXPECT_FLOAT_EQ(shown.share, c.share) << c.done << " of " << c.asked;
        EXPECT_EQ(shown.percent, c.percent) << c.done << " of " << c.asked;
    }
}

namespace {

class StoryMaterialsTest : public LocalServiceTest {
protected:
    StoryMaterialsTest() { SessionData::Set(SessionDataKey::TITLE_ID, 7); }
};

}  // namespace

// Each waits for the one before it, so no two come in the same frame.
TEST_F(StoryMaterialsTest, TheMaterialsAreFetchedOneAfterAnother) {
    const std::vector<std::string> names{"a.mp3", "b.mp3", "c.png"};
    for (const std::string& name : names) Host("dlc/common/1.0.0/7/" + name, "bytes of " + name);

    Stepper<void> fetching(StoryFiles::DownloadScriptMaterials(names));
    std::vector<int> arrivals;
    int frame = 0;
    ASSERT_TRUE(RunUntil([&] {
        ++frame;
        const auto arrived = std::ranges::count_if(
            names, [](const std::string& name) { return Files::Exists(StoryFiles::MaterialFolder() + name); });
        while (std::ssize(arrivals) < arrived) arrivals.push_back(frame);
        return !fetching.Step();
    }));
    ASSERT_EQ(arrivals.size(), names.size());
    EXPECT_LT(arrivals[0], arrivals[1]);
    EXPECT_LT(arrivals[1], arrivals[2]);
}

// An upright story's figures are pictures: one named without ".png" takes it, one that holds it anywhere in its name
// keeps its name, and other kinds keep theirs. Each comes from the title's folder of the content host into the story's
// folder of its kind, unless the device has it already.
TEST_F(StoryMaterialsTest, AnUprightStorysFiguresArePicturesAndWhatIsHeldIsNotFetchedAgain) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    SessionData::Set(SessionDataKey::TITLE_ID, 1);
    const std::string from = "contents/lantern/", to = StoryFiles::VerticalFolder();
    Host(from + "img_s/animation/story/chara/rei_smile.png", "smile");
    Host(from + "img_s/animation/story/chara/a.png_old", "old figure");
    Host(from + "img_s/animation/story/chara/rei_smile", "unended");
    Host(from + "audio/bgm/m1", "music");
    Host(from + "audio/bgm/m2", "newer music");
    Files::Write(to + "audio/m2", "held music");
    const Files::Path script = to + "json/story/s102.json";
    Files::Write(script, R"([{"version": 1},
        {"People_Area_Face": "rei_smile", "People_Area_Base": "a.png_old", "Sound_Bgm": "m1"},
        {"Sound_Bgm_Stop": "1", "Sound_Bgm": "m2"}])");

    ASSERT_TRUE(Await(VerticalStoryFiles::DownloadResources(script)));
    EXPECT_EQ(Files::TryRead(to + "img_s/animation/story/chara/rei_smile.png"), "smile");
    EXPECT_FALSE(Files::Exists(to + "img_s/animation/story/chara/rei_smile"));
    EXPECT_EQ(Files::TryRead(to + "img_s/animation/story/chara/a.png_old"), "old figure");
    EXPECT_FALSE(Files::Exists(to + "img_s/animation/story/chara/a.png_old.png"));
    EXPECT_EQ(Files::TryRead(to + "audio/m1"), "music");
    EXPECT_EQ(Files::TryRead(to + "audio/m2"), "held music");
}

// A run of the story's groups that fails ends them: the story goes on without asking the server again.
TEST_F(StoryMaterialsTest, AFailedRunOfTheStorysGroupsEndsThemWithoutAskingAgain) {
    RegisterReader();
    ASSERT_TRUE(Await(MasterDao::Using(false)));
    const int gstoryId = 101;
    SessionData::Set(SessionDataKey::GSTORY_ID, gstoryId);
    SessionData::Set(SessionDataKey::TITLE_ID, MasterDao::mGstoryDao.GetDto(gstoryId)->titleId);
    service.Command("fail /download_api.php http 408");
    using Tarnix::TXDownloadUtility::TXDownloadApiHandler;
    std::vector<TXDownloadApiHandler::Result> results;
    Await(StoryFiles::DownloadMaterials([&](const auto& info) { results.push_back(info.result); }));
    EXPECT_THAT(results, testing::ElementsAre(TXDownloadApiHandler::Result::ErrorApiTimeout));
    EXPECT_EQ(service.Calls("/download_api.php").size(), 1u);
}
