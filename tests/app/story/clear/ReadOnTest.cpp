// The records behind the offers after a chapter.
#include <gtest/gtest.h>

#include "app/data/story/NextFreeStoryData.h"
#include "app/data/story/StoryEndNextDetailDao.h"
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

// The offer comes in parts; a key in a later part wins, null included, and a text must be a text.
TEST(StoryEndNextDetailDtoTest, ALaterPartWinsAndNullReadsAsNothing) {
    const auto offer = Json::Parse(R"({
        "gstory_info": {"point": 90, "before_point": "120", "time_sale_flag": 1, "chapter_no": "Episode 2",
                        "story_coupon_list": {"7": {"m_get_item_id": 7, "coupon_type": 1, "name": "20 off", "count": 1,
                                                    "start_date": "2026-01-01 00:00:00", "end_date": "9999-12-31",
                                                    "image_url": "c.png"}}},
        "chapter_info": {"before_point": null, "time_sale_flag": null, "chapter_no": null, "scenario_id": true,
                         "story_coupon_list": []},
        "ignored": 5})")
                           .To<StoryEndNextDetailDto>();
    EXPECT_EQ(offer.point, 90);
    EXPECT_EQ(offer.beforePoint, 0);
    EXPECT_FALSE(offer.timeSaleFlag);
    EXPECT_EQ(offer.chapterNo, "");
    EXPECT_EQ(offer.scenarioId, 1);
    ASSERT_EQ(offer.couponInfoList.size(), 1u);
    EXPECT_EQ(offer.couponInfoList[0].mGetItemId, 7);

    for (const char* spoilt : {R"({"a": {"chapter_no": 2}})", R"({"a": {"point": "ninety"}})",
                               R"({"a": {"story_coupon_list": {"7": {"m_get_item_id": 7}}}})"}) {
        EXPECT_THROW(Json::Parse(spoilt).To<StoryEndNextDetailDto>(), JsonError) << spoilt;
    }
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
