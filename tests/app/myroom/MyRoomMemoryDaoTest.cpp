/*
 * Checks how the static MyRoomMemoryDao takes a reply and when it asks for one. Two tests hand
 * parsed JSON straight to Take and compare the fields and the properties with it. The last one
 * goes through Using against the local service, where isDone tells whether the state counts as
 * loaded and Reset makes the next Using ask again. Because the state is shared by all of them,
 * each fixture puts it in order before its test starts.
 */
#include "app/myroom/MyRoomMemoryDao.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/core/popup/CommonPopupManager.h"
#include "tests/app/core/CoreTest.h"
#include "tests/app/data/DataTest.h"

namespace {

using Dao = MyRoomMemoryDao;

class MyRoomMemoryDaoTest : public DataTest {
protected:
    // Take keeps a list that the reply leaves out, so records from an earlier test would survive
    // into this one unless the lists are emptied first.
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
    // Before a reply has brought a name there is none, which is not the same as an empty one.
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
    // The flag is null in the reply and the sort number is left out; both come out as 0.
    EXPECT_EQ(Dao::eventStoryList[0].releaseFlag, 0);
    EXPECT_EQ(Dao::eventStoryList[0].sortNumber, 0);
    EXPECT_NE(Dao::albumList[0].ThumbnailFileName(), "");
    // The method gives an empty text for the picture name "UNKNOWN", so a caller needs to test for
    // empty alone. The first album has a real name, which must not be lost that way.
    EXPECT_EQ(Dao::albumList[1].ThumbnailFileName(), "");
    EXPECT_EQ(Dao::albumList[1].DownloadFileName(), "");
    const std::optional<std::string> none;
    // Both sides are optional so that a text that is absent and one that is empty compare as
    // different; as plain strings the two would look the same.
    struct TextCase {
        std::optional<std::string> read, expected;
    };
    // These rows read the fields, not the methods, since DownloadFileName gives a plain text where
    // the field can be none. A message's caption comes from the key "memory_title".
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

    // The name and the count are null and the reward stories are a text where a list belongs; all
    // three keep their earlier values. The event stories and the messages are not mentioned and
    // stay as well, while the empty album list does replace the two albums.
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

namespace {

// The screens read the loaded state through its properties, which give the stored values as they are.
TEST_F(MyRoomMemoryDaoTest, ThePropertiesGiveWhatTheReplyBrought) {
    // One count and one item id are written as text here and must still arrive as the numbers 3
    // and 77.
    Dao::Take(Json::Parse(R"({"chara_name": "Lucian", "reward_story_release_count": "3", "event_story_all_count": 4,
        "album_release_count": 1, "album_all_count": 2, "unplayed_message_flag": 1, "reward_story_all_count": 9,
        "event_story_release_count": 2,
        "reward_story_list": [{"m_gstory_id": 5, "m_get_item_id": "77", "details": "d", "new_flag": 1,
                               "release_flag": null, "sort_number": 3}],
        "event_story_list": [{"m_gstory_id": 6, "gacha_series_title": "Summer"}],
        "album_list": [{"album_type": 2, "thumbnail_file_name": "UNKNOWN", "name": "Rain", "new_flag": 1,
                        "release_flag": 1, "sort_number": 4}],
        "compel_message_list": [{"m_gstory_id": 9, "memory_title": "Hi", "start_date": "2024-01-02 10:00:00",
                                 "unplayed_flag": 1, "sort_number": 2}]})"));
    EXPECT_EQ(Dao::CharaName(), "Lucian");
    // Each released count differs from its total (3 of 9, 2 of 4, 1 of 2), so a property that gave
    // the wrong one of a pair would show.
    EXPECT_EQ(std::tuple(Dao::RewardStoryReleaseCount(), Dao::RewardStoryAllCount(), Dao::EventStoryReleaseCount(),
                         Dao::EventStoryAllCount(), Dao::AlbumReleaseCount(), Dao::AlbumAllCount(),
                         Dao::UnplayedMessageFlag()),
              std::tuple(3, 9, 2, 4, 1, 2, 1));
    const MemoryStoryDto& story = Dao::RewardStoryList().at(0);
    EXPECT_EQ(std::tuple(story.GstoryId(), story.GetItemId(), story.NewFlag(), story.ReleaseFlag(), story.SortNumber()),
              std::tuple(5, 77, 1, 0, 3));
    EXPECT_EQ(story.Details(), "d");
    EXPECT_EQ(story.GachaSeriesTitle(), std::nullopt);
    EXPECT_EQ(Dao::EventStoryList().at(0).GachaSeriesTitle(), "Summer");
    const MemoryAlbumDto& album = Dao::AlbumList().at(0);
    EXPECT_EQ(std::tuple(album.AlbumType(), album.NewFlag(), album.ReleaseFlag(), album.SortNumber()),
              std::tuple(2, 1, 1, 4));
    EXPECT_EQ(album.Name(), "Rain");
    // Being released does not change how "UNKNOWN" is read: the album still has no picture name.
    EXPECT_EQ(album.ThumbnailFileName(), "");
    const MemoryMessageDto& message = Dao::MessageList().at(0);
    EXPECT_EQ(std::tuple(message.GstoryId(), message.UnplayedFlag(), message.SortNumber()), std::tuple(9, 1, 2));
    EXPECT_EQ(message.Caption(), "Hi");
    EXPECT_EQ(message.StartDate(), "2024-01-02 10:00:00");
}

}  // namespace

namespace {

class MyRoomMemoryCallTest : public CoreTest {
protected:
    // The reader and the current character have to be known to the service before it is asked.
    // Reset comes last so that a load left over from an earlier test does not keep the first Using
    // from asking.
    MyRoomMemoryCallTest() {
        RegisterReader();
        service.Command("set myroom.current 31");
        Dao::Reset();
    }
    // Counts the memory calls among the paths taken since the last TakePaths. The tests also call
    // TakePaths by itself to drop earlier calls, so that the count covers a single step; requests
    // for other paths are passed over.
    int Calls() {
        int count = 0;
        for (const std::string& path : TakePaths()) count += path == "/api/myroom_memory_api.php";
        return count;
    }
};

// One call loads until the next reset; a failed call leaves the state as it was and unloaded, so the next one asks
// again; a reply that is not an object counts as loaded and changes nothing.
TEST_F(MyRoomMemoryCallTest, OneCallLoadsUntilTheNextResetAndAFailureAsksAgain) {
    Await(Dao::Using());
    ASSERT_TRUE(Dao::isDone);
    // The local service decides these values, so they are remembered from the first load and
    // compared later rather than written out here.
    const std::optional<std::string> name = Dao::CharaName();
    const size_t albums = Dao::AlbumList().size();
    // Drops the call of the first load; otherwise it would be counted below, where none is
    // expected.
    TakePaths();
    Await(Dao::Using());
    EXPECT_EQ(Calls(), 0);

    Dao::Reset();
    service.Command("fail /api/myroom_memory_api.php http 500 times 9");
    // Started on a node of its own instead of awaited, because the failure brings up popups that
    // the test itself has to close.
    Node::Create("Load").StartTask(Dao::Using());
    RunSeconds(3);
    // Another popup can follow the one just closed, so each close is given three seconds before
    // looking again.
    while (CommonPopupManager::IsShowingPopup()) {
        CommonPopupManager::ClosePopup();
        RunSeconds(3);
    }
    EXPECT_FALSE(Dao::isDone);
    EXPECT_EQ(Dao::CharaName(), name);
    service.Command("heal");
    // The failed attempts are dropped as well, which leaves the call made after the service has
    // healed as the one counted.
    TakePaths();
    Await(Dao::Using());
    EXPECT_EQ(Calls(), 1);

    Dao::Reset();
    // Puts a list in place of the whole reply, so the call itself succeeds but there is no object
    // to take values from.
    service.Command("fail /api/myroom_memory_api.php patch . [1,2] times 1");
    Await(Dao::Using());
    EXPECT_TRUE(Dao::isDone);
    EXPECT_EQ(Dao::CharaName(), name);
    EXPECT_EQ(Dao::AlbumList().size(), albums);
}

}  // namespace
