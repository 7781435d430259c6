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
    EXPECT_EQ(Room(kSetting, {{"chara_id", 31}})["chara_info"]["first_flag"], Json(1));
    EXPECT_EQ(Room()["chara_info"]["first_flag"], Json(1)) << "the choice leaves the welcome to the room's start";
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
