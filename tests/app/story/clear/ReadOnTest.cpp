// The records behind the offers after a chapter.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/data/story/NextFreeStoryData.h"
#include "app/data/story/StoryEndNextDetailDao.h"
#include "app/story/clear/RecommendThumbnails.h"
#include "app/story/release/TimeReleasePopupController.h"
#include "platform/data/DateTime.h"
#include "tests/support/LocalService.h"

// Checks how the records behind the after-chapter offers are read from stored text and from JSON,
// and how a reminder's delay is worked out. Most tests hand a literal straight to a parser. The
// StoryEndNextDetailDao tests instead go through the local service, which is told what to answer
// before each call. That DAO keeps its record and its done flag in static members, so the order of
// the answers within a test matters.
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
    // Refused in turn: empty text, a record one field short, and an id that is not a number.
    for (const char* broken : {"", "602,60211,name", "x,60211,name,url"})
        EXPECT_FALSE(NextFreeStoryData::Parse(broken));
}

// The offer comes in parts; a key in a later part wins, null included, and a text must be a text. A text left out or
// null is none. A coupon is read by its own seven keys: others it may carry, as the story page's coupons do, spoil
// nothing.
TEST(StoryEndNextDetailDtoTest, ALaterPartWinsAndNullReadsAsNothing) {
    const auto offer = Json::Parse(R"({
        "gstory_info": {"point": 90, "before_point": "120", "time_sale_flag": 1, "chapter_no": "Episode 2",
                        "story_coupon_list": {"7": {"m_get_item_id": 7, "coupon_type": 1, "name": "20 off", "count": 1,
                                                    "start_date": "2026-01-01 00:00:00", "end_date": "9999-12-31",
                                                    "image_url": null, "discount_point": "n/a", "hours": "x"}}},
        "chapter_info": {"before_point": null, "time_sale_flag": null, "chapter_no": null, "scenario_id": true,
                         "story_coupon_list": []},
        "ignored": 5})")
                           .To<StoryEndNextDetailDto>();
    EXPECT_EQ(offer.point, 90);
    // The later part's null replaces the earlier "120" and reads as 0, while point stays 90
    // because chapter_info has no such key.
    EXPECT_EQ(offer.beforePoint, 0);
    EXPECT_FALSE(offer.timeSaleFlag);
    const std::optional<std::string> none;
    EXPECT_EQ(offer.chapterNo, none);
    EXPECT_EQ(offer.caption, none);
    EXPECT_EQ(offer.scenarioId, 1);
    // The later part's empty list does not clear the coupon from the earlier one.
    ASSERT_EQ(offer.couponInfoList.size(), 1u);
    EXPECT_EQ(offer.couponInfoList[0].mGetItemId, 7);
    EXPECT_EQ(offer.couponInfoList[0].name, "20 off");
    EXPECT_EQ(offer.couponInfoList[0].imageUrl, none);

    // A number where a text belongs, a text that is no number, and a coupon with only one of its
    // seven keys each make the whole offer unreadable.
    for (const char* spoilt : {R"({"a": {"chapter_no": 2}})", R"({"a": {"point": "ninety"}})",
                               R"({"a": {"story_coupon_list": {"7": {"m_get_item_id": 7}}}})"}) {
        EXPECT_THROW(Json::Parse(spoilt).To<StoryEndNextDetailDto>(), JsonError) << spoilt;
    }
}

// Each answer makes a record of its own from its parts in order; one that cannot be read leaves the last one whole.
class StoryEndNextDetailDaoTest : public LocalServiceTest {
protected:
    StoryEndNextDetailDaoTest() { RegisterReader(); }

    // Sets the data of the next reply only, then makes the call; the result is false when the
    // reply cannot be read.
    bool Answer(const std::string& data) {
        service.Command("fail /api/story_end_next_detail_api.php patch . " + Json::Parse(data).Dump() + " times 1");
        return Await(
            StoryEndNextDetailDao::Using({{"gstory_id", 101}, {"chapter_id", 1011}, {"next_chapter_id", 1012}}));
    }
};

TEST_F(StoryEndNextDetailDaoTest, EachAnswerIsARecordOfItsOwn) {
    EXPECT_TRUE(StoryEndNextDetailDao::storyEndNextDetailData.couponInfoList.empty());
    // Parts "b" and "c" are not objects and are passed over. Part "d" lowers the point from 300 to
    // 250, but its coupon list is an array, so the two coupons of "a" stay.
    ASSERT_TRUE(Answer(R"({"a": {"gstory_name": "Rain", "point": "300", "time_sale_flag": 1, "member_free_flag": true,
        "story_coupon_list": {
            "x": {"m_get_item_id": 7, "coupon_type": 5, "name": "Free 1", "count": "2",
                  "start_date": "0000-00-00 00:00:00", "end_date": "9999-12-31 23:59:59", "image_url": "c7.png"},
            "y": {"m_get_item_id": 8, "coupon_type": 1, "name": "Half", "count": 1,
                  "start_date": "2026-12-01 00:00:00", "end_date": "2027-01-31 00:00:00", "image_url": "c8.png"}}},
        "b": null, "c": [1, 2], "d": {"point": 250, "story_coupon_list": [1]}})"));
    const auto sent = service.Calls("/api/story_end_next_detail_api.php").back()["params"];
    EXPECT_EQ(sent["next_chapter_id"].ToInt(), 1012);
    // A reference to the static record, so the checks after later answers see what those answers
    // left.
    const StoryEndNextDetailDto& offer = StoryEndNextDetailDao::storyEndNextDetailData;
    EXPECT_TRUE(StoryEndNextDetailDao::isDone);
    EXPECT_EQ(offer.gstoryName, "Rain");
    EXPECT_EQ(offer.point, 250);
    EXPECT_TRUE(offer.timeSaleFlag);
    EXPECT_EQ(offer.memberFreeFlag, 1);
    ASSERT_EQ(offer.couponInfoList.size(), 2u);
    EXPECT_EQ(offer.couponInfoList[0].count, 2);
    // An all-zero start date is replaced by the coupon's own current time; a real one, as in the
    // second coupon, is kept as sent.
    EXPECT_EQ(offer.couponInfoList[0].startDate, offer.couponInfoList[0].nowDate.ToString());
    EXPECT_EQ(offer.couponInfoList[1].startDate, "2026-12-01 00:00:00");

    ASSERT_TRUE(Answer(R"({"a": {"caption": "Go on"}})"));
    EXPECT_EQ(offer.caption, "Go on");
    // Back to 0 rather than the 250 of the answer before.
    EXPECT_EQ(offer.point, 0);
    EXPECT_EQ(offer.gstoryName, std::optional<std::string>()) << "left out of this answer";
    EXPECT_TRUE(offer.couponInfoList.empty());

    // The done flag was true after the good answer, so each failure must clear it while the
    // caption "Go on" stays.
    for (const char* spoilt : {R"({"a": {"gstory_name": 12}})", R"({"a": {"point": "abc"}})"}) {
        EXPECT_FALSE(Answer(spoilt)) << spoilt;
        EXPECT_FALSE(StoryEndNextDetailDao::isDone);
        EXPECT_EQ(offer.caption, "Go on");
    }
    TakeFailures();
}

TEST(RecommendListTest, ReadsIdsAndOnlyCaptionsThatAreAnObject) {
    RecommendList list;
    list.Read(Json::Parse(R"({"gstory_list": [3, "5", 7], "captions": {"3": "Three", "x": "lost"}})"), "gstory_list",
              "captions");
    // An id sent as text, "5", counts like a number, and the order of the reply is kept.
    EXPECT_EQ(*list.ids, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(list.CaptionOf(3), "Three");
    EXPECT_EQ(list.CaptionOf(5), "");

    RecommendList withoutIds;
    withoutIds.Read(Json::Parse(R"({"captions": "not an object"})"), "gstory_list", "captions");
    // A missing list still sets ids, to an empty list.
    ASSERT_TRUE(withoutIds.ids);
    EXPECT_TRUE(withoutIds.ids->empty());
    EXPECT_TRUE(withoutIds.captions.empty());
}

TEST(TimeReleasePopupControllerTest, TheReminderComesJustAfterTheChapterOpens) {
    // The seconds of the remaining time are replaced by 59: 2 * 3600 + 30 * 60 + 59 = 9059, which
    // is 19 seconds after the chapter opens. As seconds do not exceed 59, the reminder cannot come
    // early.
    EXPECT_EQ(TimeReleasePopupController::NotificationDelay("02:30:40"), 9059);
    // Hours may pass 24 and are not wrapped into days.
    EXPECT_EQ(TimeReleasePopupController::NotificationDelay("26:10:05"), 26 * 3600 + 10 * 60 + 59);
    EXPECT_EQ(TimeReleasePopupController::NotificationDelay("00:00:00"), 59);
    // Text that is not a time gives no delay at all, rather than 0.
    EXPECT_EQ(TimeReleasePopupController::NotificationDelay("soon"), std::nullopt);
}
