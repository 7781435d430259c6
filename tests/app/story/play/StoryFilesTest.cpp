#include "app/story/play/loader/StoryFiles.h"

#include <gtest/gtest.h>

#include "app/core/SessionData.h"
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
