// The service's side of the character's room: its one-shot flags, its breaks and the trial that closes it.
#include "tests/sample/ServiceTest.h"

namespace {

constexpr const char* kTop = "/api/myroom_top_api.php";
constexpr const char* kAppeal = "/api/myroom_appeal_api.php";
constexpr const char* kSetting = "/api/myroom_setting_api.php";

class MyRoomTest : public ServiceTest {
protected:
    MyRoomTest() { Run("clock set 1799323200"); }

    Json Room(const char* path = kTop, Json body = Json::Object()) { return Data(reader, path, body)["myroom_data"]; }
    Json Tap() { return Room(kAppeal, {{"chara_id", 31}}); }

    Device reader = Register();
};

}  // namespace

TEST_F(MyRoomTest, TheWelcomeAndTheLevelUpAreToldOnce) {
    EXPECT_EQ(Room()["myroom_status"], Json(2)) << "no character chosen yet";
    // The change is answered alone, so that the room reloaded for him is the one to tell his welcome.
    EXPECT_EQ(Data(reader, kSetting, {{"chara_id", 31}})["setting_result"], Json(1));
    EXPECT_EQ(Room()["chara_info"]["first_flag"], Json(1));
    EXPECT_EQ(Room()["chara_info"]["first_flag"], Json(0));

    Tap();
    Tap();
    const Json up = Tap()["chara_info"];
    EXPECT_EQ(up["level"], Json(2));
    EXPECT_EQ(up["notice_flag"], Json(1));
    EXPECT_EQ(up["release_gstory_id"], Json(392));
    const Json after = Room()["chara_info"];
    EXPECT_EQ(after["notice_flag"], Json(0));
    EXPECT_EQ(after["release_category_list"], Json::Parse("[]"));
    EXPECT_EQ(after["compel_message_id"], Json(393)) << "his second level sends a message";
}

TEST_F(MyRoomTest, ABreakScoresNothingUntilTheClockHasPassedIt) {
    Room(kSetting, {{"chara_id", 31}});
    for (int tap = 0; tap < 5; ++tap) Tap();
    Json info = Tap()["chara_info"];
    EXPECT_EQ(info["limit_time"], Json("01:00:00"));
    EXPECT_EQ(std::stoi(Run("get myroom.charas.31.total")), 50);
    Run("clock add 3600");
    info = Tap()["chara_info"];
    EXPECT_EQ(info["limit_time"], Json("00:00:00"));
    EXPECT_EQ(std::stoi(Run("get myroom.charas.31.total")), 60);
}

TEST_F(MyRoomTest, TheTrialsEndClosesTheRoom) {
    Room(kSetting, {{"chara_id", 31}});
    EXPECT_EQ(Room()["entrance_popup"]["popup_status"], Json(4));
    Run("clock add 1300000");
    const Json room = Room();
    EXPECT_EQ(room["myroom_status"], Json(3));
    EXPECT_EQ(room["entrance_popup"]["popup_status"], Json(1));
    EXPECT_NE(ErrorOf(reader, kAppeal, {{"chara_id", 31}}), 0);
    EXPECT_NE(ErrorOf(reader, kSetting, {{"chara_id", 11}}), 0);
}

TEST_F(MyRoomTest, OnlyAKnownCharacterMayBeChosen) {
    EXPECT_NE(ErrorOf(reader, kSetting, {{"chara_id", 999}}), 0);
    EXPECT_NE(ErrorOf(reader, kAppeal, {{"chara_id", 31}}), 0) << "no room yet";
}

// Garrick is locked, with a key for 150 coins, and Jace with one for 250. A key opens one character for good, and a
// use for one opened already, or without a key, is refused and spends nothing.
TEST_F(MyRoomTest, AKeyOpensOneLockedCharacterForGood) {
    constexpr const char* kList = "/api/myroom_chara_list_api.php";
    constexpr const char* kRelease = "/api/myroom_chara_release_api.php";
    const Json garrick = Data(reader, kList)["chara_list"][2];
    EXPECT_EQ(garrick["m_chara_id"], Json(32));
    EXPECT_EQ(garrick["release_flag"], Json(0));
    EXPECT_EQ(garrick["exchange_flag"], Json(1));
    EXPECT_EQ(garrick["point"], Json(150));
    EXPECT_NE(ErrorOf(reader, kSetting, {{"chara_id", 32}}), 0);

    const Json use{{"m_get_item_id", garrick["m_get_item_id"]}};
    EXPECT_EQ(Data(reader, kRelease, use)["use_result"], Json(0)) << "no key yet";
    const Json buy{{"m_exchange_item_id", garrick["m_exchange_get_item_id"]}};
    EXPECT_EQ(Data(reader, "/api/post_exchange_item_api.php", buy)["exchange_result"], Json(true));
    EXPECT_EQ(Run("get coins"), "850");
    EXPECT_EQ(Data(reader, kList)["myroom_key_count"], Json(1));
    for (int result : {1, 0}) {
        const Json used = Data(reader, kRelease, use);
        EXPECT_EQ(used["use_result"], Json(result));
        EXPECT_EQ(used["myroom_key_count"], Json(0));
    }
    EXPECT_EQ(Data(reader, kSetting, {{"chara_id", 32}})["setting_result"], Json(1));

    const Json jace = Data(reader, kList)["chara_list"][4];
    EXPECT_EQ(jace["exchange_flag"], Json(1));
    EXPECT_EQ(jace["point"], Json(250));
    EXPECT_EQ(jace["release_flag"], Json(0));
}

// Lucian's memories follow his level, his gacha story and his answers: the level story opens at his second level, the
// gacha story once it is his, and a skipped message is listed as unplayed until it is played from the memories.
TEST_F(MyRoomTest, TheMemoriesFollowHisLevelAndHisMessages) {
    constexpr const char* kMemory = "/api/myroom_memory_api.php";
    Data(reader, kSetting, {{"chara_id", 31}});
    Json memories = Data(reader, kMemory);
    EXPECT_EQ(memories["reward_story_list"][0]["release_flag"], Json(0));
    EXPECT_EQ(memories["compel_message_list"].Size(), 0u);
    // His story from the royal ball's gacha, released once drawn.
    ASSERT_EQ(memories["event_story_list"].Size(), 1u);
    EXPECT_EQ(memories["event_story_list"][0]["m_gstory_id"], Json(394));
    EXPECT_EQ(memories["event_story_list"][0]["gacha_series_title"], Json("The Royal Ball"));
    EXPECT_EQ(memories["event_story_list"][0]["release_flag"], Json(0));

    Run("set myroom.charas.31.level 2");
    Data(reader, "/api/post_compel_message_api.php", {{"m_gstory_id", 393}, {"play_message_type", 1}});
    Run("set ownedStories.394 true");
    memories = Data(reader, kMemory);
    EXPECT_EQ(memories["event_story_release_count"], Json(1));
    EXPECT_EQ(memories["event_story_list"][0]["release_flag"], Json(1));
    EXPECT_EQ(memories["reward_story_release_count"], Json(1));
    EXPECT_EQ(memories["reward_story_list"][0]["new_flag"], Json(1));
    EXPECT_EQ(memories["unplayed_message_flag"], Json(1));
    EXPECT_EQ(memories["compel_message_list"][0]["unplayed_flag"], Json(1));

    Data(reader, "/api/post_compel_message_api.php", {{"m_gstory_id", 393}, {"play_message_type", 2}});
    memories = Data(reader, kMemory);
    EXPECT_EQ(memories["reward_story_list"][0]["new_flag"], Json(0)) << "seen at the last opening";
    EXPECT_EQ(memories["unplayed_message_flag"], Json(0));
    EXPECT_EQ(memories["compel_message_list"][0]["unplayed_flag"], Json(0));
}
