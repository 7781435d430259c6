#include "app/myroom/MyRoomMemoryDao.h"

#include <gtest/gtest.h>

#include "tests/app/data/DataTest.h"

namespace {

using Dao = MyRoomMemoryDao;

class MyRoomMemoryDaoTest : public DataTest {
protected:
    MyRoomMemoryDaoTest() {
        Dao::rewardStoryList.clear();
        Dao::eventStoryList.clear();
        Dao::albumList.clear();
        Dao::messageList.clear();
        Dao::rewardStoryReleaseCount = 0;
    }
};

// A later reply replaces only what it carries: an absent list or a null count keeps the earlier one, an empty list
// empties. A record takes what is there, and 0 for a key that is missing or null.
TEST_F(MyRoomMemoryDaoTest, AReplyReplacesOnlyWhatItCarries) {
    Dao::Take(Json::Parse(R"({"chara_name": "Lucian", "reward_story_release_count": 1,
        "reward_story_list": [{"m_gstory_id": 392, "m_get_item_id": 100392, "details": "Lv.2", "release_flag": 1,
                               "sort_number": 2}],
        "event_story_list": [{"m_gstory_id": 304, "release_flag": null}],
        "album_list": [{"album_type": 1, "thumbnail_file_name": "titles/crown/still.jpg", "release_flag": 1},
                       {"album_type": 2, "thumbnail_file_name": "UNKNOWN", "download_file_name": ""}],
        "compel_message_list": [{"m_gstory_id": 393, "memory_title": "A note", "unplayed_flag": 1}]})"));
    ASSERT_EQ(Dao::eventStoryList.size(), 1u);
    EXPECT_EQ(Dao::eventStoryList[0].releaseFlag, 0);
    EXPECT_EQ(Dao::eventStoryList[0].sortNumber, 0);
    EXPECT_NE(Dao::albumList[0].ThumbnailFileName(), "");
    EXPECT_EQ(Dao::albumList[1].ThumbnailFileName(), "");
    EXPECT_EQ(Dao::albumList[1].DownloadFileName(), "");

    Dao::Take(Json::Parse(R"({"reward_story_release_count": null, "album_list": [], "reward_story_list": "none"})"));
    EXPECT_EQ(Dao::charaName, "Lucian");
    EXPECT_EQ(Dao::rewardStoryReleaseCount, 1);
    ASSERT_EQ(Dao::rewardStoryList.size(), 1u);
    EXPECT_EQ(Dao::rewardStoryList[0].getItemId, 100392);
    EXPECT_EQ(Dao::eventStoryList.size(), 1u);
    EXPECT_TRUE(Dao::albumList.empty());
    EXPECT_EQ(Dao::messageList[0].unplayedFlag, 1);
}

}  // namespace
