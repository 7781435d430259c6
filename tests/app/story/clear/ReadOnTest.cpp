// The records behind the offers after a chapter.
#include <gtest/gtest.h>

#include "app/story/clear/NextFreeStoryData.h"
#include "app/story/clear/RecommendThumbnails.h"
#include "app/story/release/TimeReleasePopupController.h"

TEST(NextFreeStoryDataTest, ANameWithCommasReadsBackWhole) {
    struct Case {
        const char* stored;
        int gstoryId, scenarioId;
        const char* name;
        const char* url;
    } cases[] = {
        {"602,60211,The Last Ferry,http://host/cover.jpg", 602, 60211, "The Last Ferry", "http://host/cover.jpg"},
        {"602,60211,Yes, Captain,http://host/cover.jpg", 602, 60211, "Yes, Captain", "http://host/cover.jpg"},
        {"602,60211,One, two, three,http://host/c.jpg", 602, 60211, "One, two, three", "http://host/c.jpg"},
        {"602,60211,,http://host/c.jpg", 602, 60211, "", "http://host/c.jpg"},
    };
    for (const Case& c : cases) {
        const std::optional<NextFreeStoryData> read = NextFreeStoryData::Parse(c.stored);
        ASSERT_TRUE(read) << c.stored;
        EXPECT_EQ(read->gstoryId, c.gstoryId);
        EXPECT_EQ(read->scenarioId, c.scenarioId);
        EXPECT_EQ(read->storyName, c.name) << c.stored;
        EXPECT_EQ(read->storyImage, c.url) << c.stored;
    }
    for (const char* broken : {"", "602,60211,name", "x,60211,name,url"})
        EXPECT_FALSE(NextFreeStoryData::Parse(broken));
}

TEST(RecommendListTest, ReadsIdsAndOnlyCaptionsThatAreAnObject) {
    RecommendList list;
    list.Read(Json::Parse(R"({"gstory_list": [3, "5", 7], "captions": {"3": "Three", "x": "lost"}})"), "gstory_list",
              "captions");
    EXPECT_EQ(*list.ids, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(list.CaptionOf(3), "Three");
    EXPECT_EQ(list.CaptionOf(5), "");

    RecommendList withoutIds;
    withoutIds.Read(Json::Parse(R"({"captions": "not an object"})"), "gstory_list", "captions");
    ASSERT_TRUE(withoutIds.ids);
    EXPECT_TRUE(withoutIds.ids->empty());
    EXPECT_TRUE(withoutIds.captions.empty());
}

TEST(TimeReleasePopupControllerTest, TheReminderComesJustAfterTheChapterOpens) {
    EXPECT_EQ(TimeReleasePopupController::NotificationDelay("02:30:40"), 9059);
    EXPECT_EQ(TimeReleasePopupController::NotificationDelay("26:10:05"), 26 * 3600 + 10 * 60 + 59);
    EXPECT_EQ(TimeReleasePopupController::NotificationDelay("00:00:00"), 59);
    EXPECT_EQ(TimeReleasePopupController::NotificationDelay("soon"), std::nullopt);
}
