/*
 * Hands hand-written replies to MyRoomDao and checks what its static state holds afterwards. The
 * merging tests go through CheckCommonUserData, which takes a whole reply and reads the room's
 * block under "myroom_data". Within a test each reply builds on what the earlier ones left, so the
 * order of the calls matters. The last two tests leave that state alone: one asks IsInWindow about
 * single comments, the other converts a character record to its DTO.
 */
#include "app/myroom/MyRoomDao.h"

#include <gtest/gtest.h>

#include "app/myroom/MyRoomCharaDao.h"
#include "tests/app/data/DataTest.h"

using testing::ElementsAre;

namespace {

class MyRoomDaoTest : public DataTest {
protected:
    // The state is static and outlives a test, while gtest builds a new fixture for each one, so
    // clearing here gives each test a fresh start. Without it the level 3 of the first test could
    // still stand where the second expects 0.
    MyRoomDaoTest() { MyRoomDao::Clear(); }
    // Takes just the inside of the room's block and wraps it the way a whole reply carries it.
    static void Merge(std::string_view room) {
        MyRoomDao::CheckCommonUserData(Json{{"myroom_data", Json::Parse(room)}});
    }
};

TEST_F(MyRoomDaoTest, AReplyChangesOnlyWhatItNames) {
    Merge(R"({"chara_info": {"m_chara_id": 31, "level": 2, "level_max": 5, "score_now": 10, "score_max": 100,
              "limit_time": "00:00:00", "notice_flag": 1, "release_category_list": ["Outfit", "Story"]},
              "comment_list": [{"comment_id": 1, "face_type": 2, "comment": "Hi", "voice_file": "",
                                "start_time": "00:00", "end_time": "00:00"}],
              "myroom_status": 0, "entrance_popup": {"date": "2024-03-07", "popup_status": 4, "trial_id": 7}})");
    // A reply of another feature carries no room block.
    MyRoomDao::CheckCommonUserData(Json{{"common_user_data", Json{}}});
    // The score comes as text and is still read as the number 35. The null flag counts as not
    // named, so the 1 stays, and score_max, which is left out, keeps its 100.
    Merge(R"({"chara_info": {"score_now": "35", "level": 3, "notice_flag": null}})");

    EXPECT_EQ(MyRoomDao::charaId, 31);
    EXPECT_EQ(MyRoomDao::level, 3);
    EXPECT_EQ(MyRoomDao::scoreNow, 35);
    EXPECT_EQ(MyRoomDao::scoreMax, 100);
    EXPECT_EQ(MyRoomDao::noticeFlag, 1);
    EXPECT_THAT(MyRoomDao::releaseCategoryList, ElementsAre("Outfit", "Story"));
    // The second reply has no comment_list and no entrance_popup at all, so both keep what the
    // first one brought.
    EXPECT_EQ(MyRoomDao::commentList.size(), 1u);
    EXPECT_EQ(MyRoomDao::entrancePopupStatus, 4);
    EXPECT_EQ(MyRoomDao::myroomTrialId, 7);

    // One-shot flags come back as 0 and replace the 1; a null list empties, an empty entrance block resets.
    Merge(R"({"chara_info": {"notice_flag": 0, "release_category_list": null}, "comment_list": [],
              "entrance_popup": {}})");
    EXPECT_EQ(MyRoomDao::noticeFlag, 0);
    // Null depends on the kind of value: for the number notice_flag it kept the old one, for a
    // list it means no entries.
    EXPECT_TRUE(MyRoomDao::releaseCategoryList.empty());
    EXPECT_TRUE(MyRoomDao::CommentList().empty());
    EXPECT_EQ(MyRoomDao::entrancePopupDate, "");
    EXPECT_EQ(MyRoomDao::entrancePopupStatus, 0);
    EXPECT_EQ(MyRoomDao::myroomTrialId, 0);
}

TEST_F(MyRoomDaoTest, ABadEntryOrValueLeavesTheRestOfTheReply) {
    // Three kinds of damage in one reply: a level that is no number, a banner that is no object,
    // and a banner with nothing but its id. The status comes after them, so reading it shows that
    // the merge went on to the end.
    Merge(R"({"chara_info": {"level": "high", "score_now": 4},
              "banner_list": [{"banner_id": 1, "img": "a.png", "type": 8, "data": 12}, "junk", {"banner_id": 2}],
              "myroom_status": 2})");
    EXPECT_EQ(MyRoomDao::level, 0);
    EXPECT_EQ(MyRoomDao::scoreNow, 4);
    ASSERT_EQ(MyRoomDao::bannerList.size(), 1u);
    // The data is a text field, so the number 12 in the reply arrives as "12".
    EXPECT_EQ(MyRoomDao::bannerList[0].data, "12");
    EXPECT_EQ(MyRoomDao::myRoomStatus, 2);
    // An entry whose id, picture or time is null is damaged; its neighbours stay.
    Merge(R"({"chara_image_list": [{"face_type": 1, "img": null}, {"face_type": null, "img": "b.png"},
                                   {"face_type": 2, "img": "c.png"}],
              "comment_list": [{"comment_id": null, "face_type": 1, "comment": "Hi", "start_time": "00:00",
                                "end_time": "00:00"},
                               {"comment_id": 3, "face_type": 1, "comment": "Yo", "voice_file": null,
                                "start_time": null, "end_time": "00:00"},
                               {"comment_id": 4, "face_type": 1, "comment": "Hey", "voice_file": null,
                                "start_time": "00:00", "end_time": "00:00"}],
              "banner_list": [{"banner_id": 5, "img": null, "type": 1, "data": "HomeScene"},
                              {"banner_id": 6, "img": "d.png", "type": 1, "data": null}]})");
    ASSERT_EQ(MyRoomDao::charaImageList.size(), 1u);
    EXPECT_EQ(MyRoomDao::charaImageList[0].faceType, 2);
    // Comment 3 falls because of its null start time, not its null voice: comment 4 has a null
    // voice too and is kept.
    ASSERT_EQ(MyRoomDao::commentList.size(), 1u);
    EXPECT_EQ(MyRoomDao::commentList[0].commentId, 4);
    ASSERT_EQ(MyRoomDao::bannerList.size(), 1u);
    EXPECT_EQ(MyRoomDao::bannerList[0].bannerId, 6);
    // A banner's data may be null and then reads as an empty text, unlike its picture, whose null
    // cost banner 5 its place.
    EXPECT_EQ(MyRoomDao::bannerList[0].data, "");
    // A reply that is no object, a null block and a block that is a list must each pass without an
    // exception and without touching the state, so the score of the first reply still stands
    // below.
    for (const char* data : {R"("text")", R"({"myroom_data": null})", R"({"myroom_data": [1]})"})
        EXPECT_NO_THROW(MyRoomDao::CheckCommonUserData(Json::Parse(data))) << data;
    EXPECT_EQ(MyRoomDao::scoreNow, 4);
}

TEST_F(MyRoomDaoTest, CommentWindowsHoldTheirBoundsAndWrapPastMidnight) {
    struct Case {
        const char *start, *end, *now;
        bool kept;
    };
    // With start before end both bounds belong to the window. With start after end it runs past
    // midnight and both bounds are outside: 22:00 to 02:00 holds 22:01 and 01:59 but neither 22:00
    // nor 02:00. Equal bounds mean the whole day, and bounds may carry seconds while the time
    // asked about has none.
    for (const Case& c : {Case{"10:00", "12:00", "10:00", true}, Case{"10:00", "12:00", "12:00", true},
                          Case{"10:00", "12:00", "09:59", false}, Case{"10:00", "12:00", "12:01", false},
                          Case{"22:00", "02:00", "22:01", true}, Case{"22:00", "02:00", "00:00", true},
                          Case{"22:00", "02:00", "01:59", true}, Case{"22:00", "02:00", "22:00", false},
                          Case{"22:00", "02:00", "02:00", false}, Case{"22:00", "02:00", "12:00", false},
                          Case{"08:00", "08:00", "17:31", true}, Case{"10:00:00", "12:00:30", "12:00", true},
                          Case{"10:00:00", "12:00:30", "12:01", false}}) {
        CommentListDto comment;
        comment.startTime = c.start;
        comment.endTime = c.end;
        EXPECT_EQ(MyRoomDao::IsInWindow(comment, c.now), c.kept) << c.start << "-" << c.end << " at " << c.now;
    }
}

TEST_F(MyRoomDaoTest, CharacterListStopsAtARecordWithoutAKey) {
    const Json full =
        Json::Parse(R"({"m_title_id": 3, "m_chara_id": 31, "m_get_item_id": 1, "m_exchange_get_item_id": 2,
        "exchange_flag": 1, "point": 300, "img": null, "release_flag": 1, "active_flag": 1, "compel_message_flag": 0,
        "get_date": null, "sort_number": 1, "is_story_flag": 1, "level": "4", "total_score": 40, "lite_flag": 0})");
    const auto dto = full.To<MyRoomCharaDto>();
    EXPECT_EQ(dto.level, 4);
    // A null text stays null.
    EXPECT_EQ(dto.imageFilePath, std::nullopt);
    EXPECT_EQ(dto.getDate, std::nullopt);
    // The method turns the null into an empty text, while the field above still tells null from
    // empty.
    EXPECT_EQ(dto.ImageFilePath(), "");
    // The copy differs from the record that converted above by one key, so the exception can come
    // from nothing else. A key with null is accepted, as img shows; a key that is absent is not.
    Json partial = full;
    partial.Remove("level");
    EXPECT_THROW(partial.To<MyRoomCharaDto>(), JsonError);
}

}  // namespace
