#include "app/myroom/MyRoomSceneController.h"
#include "app/myroom/MyRoomVoices.h"

#include <gtest/gtest.h>

#include "platform/io/Paths.h"
#include "tests/app/data/DataTest.h"

namespace {

using Room = MyRoomSceneController;

class MyRoomSceneTest : public DataTest {};

// Voices and music are named by the server; what it names stays in the room's own folder.
TEST_F(MyRoomSceneTest, SoundsStayInTheRoomsFolder) {
    const auto folder = Paths::Persistent() / "Audio" / "BGM" / "MyRoom";
    EXPECT_EQ(MyRoomVoices::LocalSoundPath("myroom/lucian_theme.mp3?v=3"), folder / "myroom" / "lucian_theme.mp3");
    for (const char* name : {"../../Data/settings.json", "myroom/../../x.mp3", "..", "?only=query", ""})
        EXPECT_FALSE(MyRoomVoices::LocalSoundPath(name)) << name;
    // A rooted name is taken as one inside the folder.
    EXPECT_EQ(MyRoomVoices::LocalSoundPath("/etc/passwd")->parent_path().parent_path(), folder);
}

TEST_F(MyRoomSceneTest, ABreakIsReadAsATimeOfDay) {
    EXPECT_EQ(Room::ReadLimitTime("00:59:59")->TotalSeconds(), 3599);
    for (const char* text : {"25:00:00", "soon", ""}) EXPECT_FALSE(Room::ReadLimitTime(text)) << text;
}

TEST_F(MyRoomSceneTest, TheFreePlayIsMarkedUntilItsDateHasBeenSeen) {
    EXPECT_TRUE(Room::IsFreeGachaNew("2027-01-07 00:00:00", ""));
    EXPECT_TRUE(Room::IsFreeGachaNew("2027-01-07 00:00:00", "2027-01-06 00:00:00"));
    EXPECT_TRUE(Room::IsFreeGachaNew("2027-01-07 00:00:00", "not a date"));
    EXPECT_FALSE(Room::IsFreeGachaNew("2027-01-07 00:00:00", "2027-01-07 00:00:00"));
    EXPECT_FALSE(Room::IsFreeGachaNew("", "2027-01-06 00:00:00"));
}

}  // namespace

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/UserDao.h"
#include "app/myroom/MyRoomEntrance.h"
#include "tests/app/core/CoreTest.h"

namespace {

// The room's scene as a reader in the trial finds it, laid out from the local service.
class RoomSceneTest : public CoreTest {
protected:
    RoomSceneTest() {
        RegisterReader();
        EXPECT_TRUE(Await(CommonWebRequest::Api(KestleConfig::API_GET_MASTER_CHECK)));
    }
    static MyRoomSceneController& Open() {
        Layout::LoadScene("MyRoomScene");
        EXPECT_TRUE(RunUntil([] { return Room::Running() && Room::Running()->IsStarted(); }, 20));
        RunSeconds(1);
        return *Room::Running();
    }
};

// The first-time hint shows only in the room itself; at the entrance it still waits, and so do the music and the
// popups that follow it.
TEST_F(RoomSceneTest, TheHintWaitsAtTheEntrance) {
    ASSERT_TRUE(UserDao::GetDtoTutoriaDisplay(TutorialType::MyRoomFirstTime, 0));
    MyRoomSceneController& room = Open();
    EXPECT_TRUE(room.EntrancePanel().IsActiveSelf());
    EXPECT_TRUE(room.Entrance().isMyRoomTutorial);
}

}  // namespace
