#include "app/myroom/MyRoomMemoryDao.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
// empties. A record takes what is there, 0 for a number that is missing or null, and none for such a text.
TEST_F(MyRoomMemoryDaoTest, AReplyReplacesOnlyWhatItCarries) {
    EXPECT_EQ(Dao::charaName, std::nullopt);
    Dao::Take(Json::Parse(R"({"chara_name": "Lucian", "reward_story_release_count": 1,
        "reward_story_list": [{"m_gstory_id": 392, "m_get_item_id": 100392, "details": "Lv.2", "release_flag": 1,
                               "sort_number": 2}],
        "event_story_list": [{"m_gstory_id": 304, "release_flag": null, "gacha_series_title": "Snow"},
                             {"m_gstory_id": 305, "gacha_series_title": null, "details": ""}],
        "album_list": [{"album_type": 1, "thumbnail_file_name": "titles/crown/still.jpg", "release_flag": 1},
                       {"album_type": 2, "thumbnail_file_name": "UNKNOWN", "download_file_name": ""}],
        "compel_message_list": [{"m_gstory_id": 393, "memory_title": "A note", "unplayed_flag": 1}]})"));
    ASSERT_EQ(Dao::eventStoryList.size(), 2u);
    EXPECT_EQ(Dao::eventStoryList[0].releaseFlag, 0);
    EXPECT_EQ(Dao::eventStoryList[0].sortNumber, 0);
    EXPECT_NE(Dao::albumList[0].ThumbnailFileName(), "");
    EXPECT_EQ(Dao::albumList[1].ThumbnailFileName(), "");
    EXPECT_EQ(Dao::albumList[1].DownloadFileName(), "");
    const std::optional<std::string> none;
    struct TextCase {
        std::optional<std::string> read, expected;
    };
    const TextCase texts[] = {
        {Dao::rewardStoryList[0].details, "Lv.2"},
        {Dao::rewardStoryList[0].gachaSeriesTitle, none},  // left out
        {Dao::eventStoryList[0].gachaSeriesTitle, "Snow"},
        {Dao::eventStoryList[0].details, none},
        {Dao::eventStoryList[1].gachaSeriesTitle, none},  // null
        {Dao::eventStoryList[1].details, ""},
        {Dao::albumList[0].downloadFileName, none},
        {Dao::albumList[0].name, none},
        {Dao::albumList[1].downloadFileName, ""},
        {Dao::messageList[0].caption, "A note"},
        {Dao::messageList[0].startDate, none},
    };
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(texts[i].read, texts[i].expected) << "text " << i;

    Dao::Take(Json::Parse(
        R"({"chara_name": null, "reward_story_release_count": null, "album_list": [], "reward_story_list": "none"})"));
    EXPECT_EQ(Dao::charaName, "Lucian");
    EXPECT_EQ(Dao::rewardStoryReleaseCount, 1);
    ASSERT_EQ(Dao::rewardStoryList.size(), 1u);
    EXPECT_EQ(Dao::rewardStoryList[0].getItemId, 100392);
    EXPECT_EQ(Dao::eventStoryList.size(), 2u);
    EXPECT_TRUE(Dao::albumList.empty());
    EXPECT_EQ(Dao::messageList[0].unplayedFlag, 1);
}

}  // namespace
