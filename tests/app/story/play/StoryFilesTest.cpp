#include "app/story/play/loader/StoryFiles.h"

#include <gtest/gtest.h>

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
