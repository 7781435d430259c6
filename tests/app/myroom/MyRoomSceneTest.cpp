#include "app/myroom/MyRoomSceneController.h"
#include "app/myroom/MyRoomVoices.h"

#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/widgets/Carousel.h"
#include "app/data/UserDao.h"
#include "app/myroom/MyRoomAffection.h"
#include "app/myroom/MyRoomAnnounceContainer.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomEntrance.h"
#include "app/myroom/MyRoomPaths.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/host/LocalNotifications.h"
#include "platform/io/Paths.h"
#include "platform/ui/Label.h"
#include "tests/app/core/CoreTest.h"
#include "tests/app/data/DataTest.h"
#include "tests/support/Gestures.h"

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

// The room's scene as a reader in the trial finds it, laid out from the local service.
class RoomSceneTest : public CoreTest {
protected:
    RoomSceneTest() {
        RegisterReader();
        EXPECT_TRUE(Await(CommonWebRequest::Api(KestleConfig::API_GET_MASTER_CHECK)));
    }
    Carousel& OpenWithThreeBanners() {
        service.Command("set myroom.current 31");
        service.Command("set myroom.charas.31.welcomed true");
        service.Command(
            R"(fail /api/myroom_top_api.php patch myroom_data.banner_list )"
            R"([{"banner_id": 1, "img": "", "type": 7, "data": ""}, {"banner_id": 2, "img": "", "type": 7, "data": ""},)"
            R"( {"banner_id": 3, "img": "", "type": 7, "data": ""}])");
        Open();
        return *Scene::FindComponent<Carousel>();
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

// Two banners are shown twice over, as banners 2 and 3; at rest the copy half a lap away stays on the side it came
// from, so the strip reads 0, 188, 376 and -188 until it moves.
TEST_F(RoomSceneTest, TheBannersWrapOnlyOncePastHalfALap) {
    service.Command("set myroom.current 31");
    service.Command("set myroom.charas.31.welcomed true");
    service.Command(
        R"(fail /api/myroom_top_api.php patch myroom_data.banner_list )"
        R"([{"banner_id": 1, "img": "", "type": 7, "data": ""}, {"banner_id": 2, "img": "", "type": 7, "data": ""}])");
    Open();
    auto& strip = *Scene::FindComponent<Carousel>();
    strip.interval = 0;
    RunFrames(2);
    std::vector<float> at;
    std::vector<std::string> names;
    for (const Ref<Node>& banner : strip.Items()) {
        at.push_back(banner->position.x + strip.GetNode().position.x);
        names.push_back(banner->name);
    }
    EXPECT_EQ(at, (std::vector<float>{0, 188, 376, -188}));
    EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "3"}));
}

// The banners move on every 5.5 seconds also under a popup, and from the cell the strip has reached: resting at 1.6
// cells, the next is the third banner, not the fourth.
TEST_F(RoomSceneTest, TheBannersMoveOnUnderAPopupFromTheCellReached) {
    float& x = OpenWithThreeBanners().GetNode().position.x;
    CommonPopupManager::ShowSmallPopupMessage("Hello");
    RunSeconds(5.5);
    EXPECT_FLOAT_EQ(x, -188);
    CommonPopupManager::ClosePopup();

    x = -300;
    RunSeconds(6);
    EXPECT_FLOAT_EQ(x, -376);
}

// The time to the next move of its own starts again when a finger lets go: four seconds after a move, a press and a
// release put the next move 5.5 seconds off.
TEST_F(RoomSceneTest, TheBannersWaitAWholeIntervalAfterARelease) {
    Carousel& strip = OpenWithThreeBanners();
    while (CommonPopupManager::IsShowingPopup()) {
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    const float& x = strip.GetNode().position.x;
    ASSERT_TRUE(RunUntil([&] { return x == -188; }, 8));
    RunSeconds(4);
    DragAndHold(PointOf(*strip.Items()[1]), {5, 0}, 1);
    Release();
    RunSeconds(5.3);
    EXPECT_FLOAT_EQ(x, -188);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(x, -376);
}

// A press that goes up before it goes across is the page's, and the strip stays; a banner's tap is recorded with the
// room's route and its picture, and one for a web page asks first.
TEST_F(RoomSceneTest, AnUpwardPressIsThePagesAndATapIsRecordedWithTheRoomsRoute) {
    Carousel& strip = OpenWithThreeBanners();
    strip.interval = 0;
    while (CommonPopupManager::IsShowingPopup()) {
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    const float& x = strip.GetNode().position.x;
    DragAndHold(PointOf(*strip.Items()[0]), {3, 12}, 4);
    DragOn({40, 0}, 4);
    EXPECT_FLOAT_EQ(x, 0);
    Release();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(x, 0);

    Scene::FindComponent<MyRoomAnnounceContainer>()->OnTapBanner(5, "https://example.org/", "banner.png");
    RunFrames(3);
    EXPECT_EQ(SessionData::Get(SessionDataKey::EVENT_LOG_BANNER_ROUTE), "マイルームスクロールバナー");
    EXPECT_EQ(SessionData::Get(SessionDataKey::EVENT_LOG_BANNER_IMAGE_URL), "banner.png");
    EXPECT_EQ(ShownMessage(), "Go to the web page?");
    EXPECT_THAT(Buttons(), testing::ElementsAre("Yes", "No"));
    Press("No");
    RunFrames(3);
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup());
}

// A banner that names the titles opens the search screen and leaves it on the tab it had.
TEST_F(RoomSceneTest, ABannerForTheTitlesOpensTheSearchScreenOnItsOwnTab) {
    service.Command("set myroom.current 31");
    service.Command("set myroom.charas.31.welcomed true");
    Open();
    SessionData::Set(SessionDataKey::SEARCHTOP_TAB, SearchTopTab::comment);
    Scene::FindComponent<MyRoomAnnounceContainer>()->OnTapBanner(1, "TitleListScene", "");
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::SearchTop); }, 10));
    EXPECT_EQ(SessionData::Get(SessionDataKey::SEARCHTOP_TAB), SearchTopTab::comment);
}

// At the top level the score and the taps left give way to their maxed-out texts. A break that a reply begins is
// reminded at its end, by the reply's time of it, under an id of the character's own.
TEST_F(RoomSceneTest, AMaxedLevelHidesItsCountsAndABreakIsRemindedAtItsEnd) {
    service.Command("set myroom.current 31");
    service.Command("set myroom.charas.31.welcomed true");
    MyRoomSceneController& room = Open();
    auto& affection = room.Get<MyRoomAffection>();
    MyRoomDao::level = MyRoomDao::levelMax = 10;
    affection.ShowAffection();
    EXPECT_EQ(room.Info().Find<Label>("Score/Label").PlainText(), "Your Affection Lv. has maxed out");
    EXPECT_EQ(room.Info().Find<Label>("LimitTime/Touch/Label").PlainText(), "Touch him x -");

    ASSERT_EQ(room.charaId, 31);
    service.Command(R"(fail /api/myroom_appeal_api.php patch myroom_data.chara_info.limit_time "01:00:05" times 1)");
    room.StartTask(affection.SetAppealTask());
    ASSERT_TRUE(RunUntil([] { return LocalNotifications::Pending().contains(1031); }, 5));
    const LocalNotifications::Reminder& reminder = LocalNotifications::Pending().at(1031);
    EXPECT_EQ(reminder.message, "Lucian's Recovery Time has ended!\u2728\nGo pay him a visit!");
    EXPECT_NEAR(reminder.dueUnixMilliseconds - Clock::UnixMilliseconds(), 3605 * 1000, 100);
    EXPECT_EQ(room.Info().Find<Label>("LimitTime/Time/TimeLabel").PlainText(), "01:00:05");
}

}  // namespace

namespace {

// A level-up that releases things shows the room's released-story icon only when it released a story.
TEST_F(RoomSceneTest, ALevelUpShowsTheReleasedStoryIconOnlyForAStory) {
    service.Command("set myroom.current 31");
    service.Command("set myroom.charas.31.welcomed true");
    MyRoomSceneController& room = Open();
    Node& icon = room.Find("MainCamera/ScrollPanel/HistoryPopIcon");
    for (const auto& [storyId, isShown] : {std::pair{0, false}, {392, true}}) {
        icon.SetActive(!isShown);
        MyRoomDao::releaseCategoryList = {"Story", "Voice"};
        MyRoomDao::releaseGstoryId = storyId;
        CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_LEVEL_UP);
        RunFrames(3);
        EXPECT_EQ(icon.IsActiveSelf(), isShown) << storyId;
        while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// Each entrance notice has its texts, sizes and alignment; the status is kept per trial so that it shows once, and the
// notice of a lapsed pass offers only its OK button, centred at the height it had.
TEST_F(RoomSceneTest, EachEntranceNoticeHasItsTextsAndIsKeptPerTrial) {
    service.Command("set myroom.current 31");
    service.Command("set myroom.charas.31.welcomed true");
    Open();
    while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
    RunSeconds(1);
    const struct {
        int status;
        const char *date, *trial, *title, *dateLine;
        int dateSize, bodySize;
        TextAlign align;
    } cases[] = {
        {4, "2024-03-07 00:00:00", "Spring Trial", "『Spring Trial』",
         "[0e1438]Users without a Monthly Access Pass\ncan try[ce5396] a free trial until 3/7.", 19, 14,
         TextAlign::Left},
        {1, "", "", "Try out the VIP Room", "[0e1438]Trial ends on [ce5396][b]0/0.", 22, 18, TextAlign::Center},
        {1, "2024-03-07 00:00:00", "Spring Trial", "『Spring Trial』",
         "[0e1438][b]You can enter the VIP Room until [ce5396]3/7.[/b][-]", 22, 18, TextAlign::Center},
        {2, "2024-12-31 00:00:00", "", "Your VIP Room Affection level will be reset.",
         "[0e1438]On [ce5396][b]12/31[/b][0e1438] your Affection level\nfor the VIP Room will be reset.", 22, 18,
         TextAlign::Center},
        {3, "", "", "\"VIP Room\"",
         "[0e1438]One month has passed since your\nMonthly Access Pass expired,\nso your Affection has been reset.", 0,
         16, TextAlign::Center},
    };
    for (const auto& c : cases) {
        MyRoomDao::entrancePopupStatus = c.status;
        MyRoomDao::entrancePopupDate = c.date;
        MyRoomDao::entrancePopupTrialName = c.trial;
        MyRoomDao::myroomTrialId = 9;
        Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_STATUS_MESSAGE_POPUP);
        const float okHeight = popup.Find("Panel/OkButton").position.y;
        RunFrames(3);
        const Node& panel = popup.Find("Panel");
        EXPECT_EQ(panel.Find<Label>("ShopButton/Label").Text(), "Monthly Access Pass details");
        EXPECT_EQ(panel.Find<Label>("TitleLabel").Text(), c.title) << c.status;
        EXPECT_EQ(panel.Find<Label>("DateLabel").Text(), c.dateLine) << c.status;
        if (c.dateSize) EXPECT_EQ(panel.Find<Label>("DateLabel").fontSize, c.dateSize) << c.status;
        EXPECT_EQ(panel.Find<Label>("Label").fontSize, c.bodySize) << c.status;
        EXPECT_EQ(panel.Find<Label>("Label").align, c.align) << c.status;
        EXPECT_EQ(panel.Find("ShopButton").IsActiveSelf(), c.status != 3) << c.status;
        if (c.status == 3) EXPECT_EQ(panel.Find("OkButton").position, Vec2(0, okHeight));
        EXPECT_EQ(Tarnix::TXPermanentData::GetData("MYROOM_ENTRANCE_POPUP_FLAG_9"), std::to_string(c.status));
        while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
        RunFrames(2);
    }
}

}  // namespace
