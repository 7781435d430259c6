/*
 * Runs the reader's own pages (skins, notifications, profile, account transfer, settings, policy)
 * against a scripted test service, and calls the plain checks behind them directly. A page test
 * first tells the service how to alter a reply or seeds the static data classes, then opens the
 * scene or popup, lets simulated time pass, and reads the nodes, the stored values and the calls
 * that the service recorded. The order matters: a reply has to be patched before the request it
 * should change, and the recorded calls are forgotten just before the step whose requests are
 * counted. The data classes, session, preferences and settings are static, so a value set for one
 * step stays in force for the next unless the test changes it.
 */
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/popup/MessagePopup.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/account/AppleSignInDao.h"
#include "app/personal/account/AppleSignInManager.h"
#include "app/personal/account/TransferPopup.h"
#include "app/personal/account/TrasferSelectionPopup.h"
#include "app/personal/album/DownloadMoviePanel.h"
#include "app/personal/mypage/MyPageDao.h"
#include "app/personal/mypage/MyPageSceneController.h"
#include "app/personal/mypage/NotificationSettingPopup.h"
#include "app/personal/name/NameMessage.h"
#include "app/personal/profile/ProfileEditPopup.h"
#include "app/personal/skin/SkinDao.h"
#include "app/personal/terms/PolicyPopup.h"
#include "app/story/review/StoryReviewCheckPopup.h"
#include "engine/player/PlaySetting.h"
#include "engine/player/StoryHandler.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/draw/Texture.h"
#include "platform/host/HostRecord.h"
#include "platform/host/LocalNotifications.h"
#include "platform/io/Settings.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Drawable.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

namespace {

using Shown = NotificationSettingPopup::Shown;
using testing::ElementsAre;

class PersonalAreaTest : public CoreTest {
protected:
    // The reader is registered in the constructor, so it is there before a test's body runs, also
    // for the fixtures derived from this one.
    PersonalAreaTest() { RegisterReader(); }
};

// The entries are made in the list's order and named by their sort numbers; the grid stands them in the order of
// those names: 10 comes before 2.
TEST_F(PersonalAreaTest, SkinsStandByTheTextsOfTheirSortNumbers) {
    // Ids, sort numbers and order in the reply all differ here, so that no two orders can be
    // mistaken for each other: the reply gives sort numbers 2, 10, 1, sorting by number would give
    // 1, 2, 10, and sorting by text gives 1, 10, 2.
    service.Command(R"(fail /api/get_skin_api.php patch skin {"a": {"m_skin_id": 3, "name": "Three", )"
                    R"("image_file_name": "s3.png", "menu_color": "#111111", "sort_number": 2}, "b": {"m_skin_id": 1, )"
                    R"("name": "One", "image_file_name": "s1.png", "menu_color": "#222222", "sort_number": 10}, )"
                    R"("c": {"m_skin_id": 2, "name": "Two", "image_file_name": "s2.png", "menu_color": "#333333", )"
                    R"("sort_number": 1}} times 1)");
    Layout::LoadScene("SkinScene");
    // The flag tells only that the list has been fetched; the second that follows gives the scene
    // time to build its entries from it.
    ASSERT_TRUE(RunUntil([] { return SkinDao::isDone; }, 10));
    RunSeconds(1);
    std::vector<std::string> order;
    for (const Node* entry : Scene::Find("Skins/ScrollPanel/Grid").Children()) {
        if (entry->IsActiveSelf()) order.push_back(entry->name);
    }
    EXPECT_THAT(order, testing::ElementsAre("1", "10", "2"));
    EXPECT_THAT(SkinDao::skinList, testing::SizeIs(3));
    // "Three" has sort number 2 and so stands last in the grid, yet it is first here: the sorting
    // happens among the grid's nodes and leaves the fetched list alone.
    EXPECT_EQ(SkinDao::skinList[0].name, "Three") << "the list keeps the reply's order";
}

// A missing key, or a name, picture or colour that is not a text, is a damaged record; so is a reply that is no object.
TEST_F(PersonalAreaTest, AnUnreadableSkinListLeadsBackToTheStart) {
    // A path without a value takes the key out of the reply, a path with a value replaces it, and
    // a lone dot stands for the whole reply. The fourth patch therefore makes the reply an array
    // where an object is expected.
    for (const char* patch : {"skin.skin_1.name", "skin.skin_1.name null", "skin.skin_1.menu_color 5", ". [1]"}) {
        SCOPED_TRACE(patch);
        service.Command(std::string("fail /api/get_skin_api.php patch ") + patch + " times 1");
        // Started and not awaited, because the test still has to read the message and press its
        // button while the failed fetch is being handled.
        Scene::StartTask(SkinDao::Using());
        EXPECT_EQ(ShownMessage(), "An unexpected error has occurred. Return to the title screen.");
        Press(Buttons().at(0));
        EXPECT_TRUE(Reaches(SceneName::TopScene));
        // One damaged record spoils the whole reply: the list stays empty rather than holding the
        // skins that could be read, and the fetch does not count as done.
        EXPECT_TRUE(SkinDao::skinList.empty());
        EXPECT_FALSE(SkinDao::isDone);
    }
}

// An empty reply ends the fetch quietly: no skins, and the list is not taken as fetched.
TEST_F(PersonalAreaTest, AnEmptySkinReplyEndsTheFetchWithNoList) {
    service.Command("fail /api/get_skin_api.php patch . \"\" times 1");
    EXPECT_FALSE(Await(SkinDao::Using()));
    EXPECT_TRUE(SkinDao::skinList.empty());
    EXPECT_FALSE(SkinDao::isDone);
    // Staying in the home scene is what sets this case apart from a damaged reply, which leads to
    // the top scene.
    EXPECT_TRUE(IsRunningScene(SceneName::HomeScene));
}

// The list read before a fetch has ended is logged as an error, and is the empty list.
TEST_F(PersonalAreaTest, ASkinListReadBeforeItsFetchHasEndedIsLogged) {
    // Has to be on before the first read, as the log line is looked for under this setting.
    Settings::Set("DEVELOPMENT_BUILD", true);
    // The capture is opened and closed around a single read, so that output from the fetches in
    // between cannot get into the text examined. The size comes back through the parameter because
    // the return value is the log.
    const auto readLogged = [](std::size_t& size) {
        testing::internal::CaptureStderr();
        size = SkinDao::SkinList().size();
        return testing::internal::GetCapturedStderr();
    };
    // Starts at 1 so that the 0 expected below must have come from the read itself.
    std::size_t size = 1;
    EXPECT_THAT(readLogged(size), testing::HasSubstr("SkinDaoへのアクセスはUsing後!!"));
    EXPECT_EQ(size, 0u);
    ASSERT_TRUE(Await(SkinDao::Using()));
    EXPECT_THAT(readLogged(size), testing::Not(testing::HasSubstr("SkinDao")));
    EXPECT_GT(size, 0u);
    // An empty reply after a good one takes the earlier result away again. The accessor then logs
    // and gives an empty list, and doesn't hand out the skins of the previous fetch.
    service.Command("fail /api/get_skin_api.php patch . \"\" times 1");
    EXPECT_FALSE(Await(SkinDao::Using()));
    EXPECT_THAT(readLogged(size), testing::HasSubstr("SkinDaoへのアクセスはUsing後!!"));
    EXPECT_EQ(size, 0u);
}

TEST_F(PersonalAreaTest, ASkinsNumbersMayComeAsTextsOrNull) {
    // Looks skins up by id and not by position, since the unpatched reply may hold further skins
    // around the one being changed.
    const auto countOf = [](int id) { return std::ranges::count(SkinDao::skinList, id, &SkinDto::skinId); };
    service.Command("fail /api/get_skin_api.php patch skin.skin_1.sort_number \"12\" times 1");
    ASSERT_TRUE(Await(SkinDao::Using()));
    ASSERT_EQ(countOf(1), 1);
    EXPECT_EQ(std::ranges::find(SkinDao::skinList, 1, &SkinDto::skinId)->sortNo, 12);

    service.Command("fail /api/get_skin_api.php patch skin.skin_1.m_skin_id null times 1");
    // Using() asks the service again although the fetch before it succeeded; otherwise this second
    // patch would not show. The skin that had id 1 now counts under id 0, so a null id is accepted
    // where a missing name is not.
    ASSERT_TRUE(Await(SkinDao::Using()));
    EXPECT_EQ(countOf(1), 0);
    EXPECT_EQ(countOf(0), 1) << "a null id reads as 0";
}

// While a movie is fetched, the panel's indicator stands in front of it at its own depth; then the movie plays.
TEST_F(PersonalAreaTest, AMovieBeingFetchedShowsTheIndicatorInFront) {
    // An empty screen takes the movie scene's place, since the test needs only to see that the
    // scene is reached once the file has come.
    Files::Write(dataDir.path / "assets/Scenes/MovieScene.xml", "<Screen/>");
    const std::string url = Host("m/23.mp4", "movie");
    // The delayed reply keeps the fetch open during the three frames in which the indicator is
    // examined. Without it the movie could already be playing by then.
    service.Command("fail /m/23.mp4 late 2 times 1");
    DownloadMoviePanel& panel = DownloadMoviePanel::Show();
    panel.LocalMoviePlay(url, "5");
    RunFrames(3);
    const Node& loading = panel.GetNode().Find("Loading");
    ASSERT_TRUE(loading.IsActive());
    const std::vector<Drawable*> parts = loading.AllBelow<Drawable>();
    // The loop below would pass on an empty list, so the indicator must be shown to have drawable
    // parts first.
    ASSERT_FALSE(parts.empty());
    for (const Drawable* part : parts) EXPECT_EQ(part->depth, 700) << part->GetNode().name;
    EXPECT_TRUE(Reaches(SceneName::MovieScene));
}

// Path and host are joined as they are, with no separator added, so the host has to end in a slash
// itself. An empty path gives the bare host, and an unknown picture's name is not replaced by
// another.
TEST(SkinPreview, IsTheContentHostFollowedByThePathAsItCame) {
    MasterDao::mSrcDomain = "https://content.test/";
    for (const char* path : {"skin/2.png", "", "skin/UNKNOWN.png"}) {
        SkinDto skin;
        skin.imgFileName = path;
        EXPECT_EQ(skin.ImgFileName(), std::string("https://content.test/") + path);
    }
}

TEST(NotificationSwitches, FollowTheLastEntryOfEachKindAndAnyTitleThatIsOn) {
    // The values are kind, title id and the ignore flag, where 0 means on and 1 means off. Title
    // id 0 is the entry for the kind as a whole; kind 1 is the switch for all, and kind 3 covers
    // the titles.
    const auto entry = [](int kind, int title, int ignore) { return UPushNoticeDto{kind, title, ignore}; };
    // A reader with no entries at all gets the masked table, the same as one whose switch for all
    // is off.
    EXPECT_TRUE(NotificationSettingPopup::ReadSwitches({}).masked);

    const Shown allOff = NotificationSettingPopup::ReadSwitches({entry(1, 0, 1), entry(2, 0, 0)});
    EXPECT_TRUE(allOff.masked);
    EXPECT_FALSE(allOff.on.at(1));
    EXPECT_TRUE(allOff.on.at(2));

    // Kind 3 is off as a whole and for title 5, but title 4 is on, and that is enough to show it
    // on. Kind 2 has no such rule: its entries are on and then off, so the last one leaves it off.
    // The entry of kind 1 is on, so nothing is masked.
    const Shown oneTitle = NotificationSettingPopup::ReadSwitches(
        {entry(1, 0, 0), entry(3, 0, 1), entry(3, 4, 0), entry(3, 5, 1), entry(2, 0, 0), entry(2, 0, 1)});
    EXPECT_FALSE(oneTitle.masked);
    EXPECT_TRUE(oneTitle.on.at(3)) << "a title that is on shows the kind on";
    EXPECT_FALSE(oneTitle.on.at(2)) << "the later entry of a kind wins";

    const Shown unknownKind = NotificationSettingPopup::ReadSwitches({entry(1, 0, 0), entry(9, 0, 1)});
    EXPECT_FALSE(unknownKind.on.at(1)) << "a kind outside 1 to 7 draws on the switch for all";
    EXPECT_FALSE(unknownKind.masked) << "but only the entry for all masks the table";

    // The flag 2 is neither of the two known values, and the two results part here: the mask asks
    // whether the flag is 1, the switch whether it is 0. So the switch is drawn off while the
    // table stays open.
    const Shown oddFlag = NotificationSettingPopup::ReadSwitches({entry(1, 0, 2)});
    EXPECT_FALSE(oddFlag.masked) << "only the off flag masks the table";
    EXPECT_FALSE(oddFlag.on.at(1));
}

// Opens the notification popup on a known set of entries and reads it back in two ways: a switch
// by which of its two buttons is active, and a request as the text "kind title flag". Sent()
// empties the record as it reads, so a test can check one tap after another.
class NotificationSettingTest : public PersonalAreaTest {
protected:
    static UPushNoticeDto Entry(int kind, int title, int ignore) { return UPushNoticeDto{kind, title, ignore}; }
    /// Nine titles, 11 to 19 (or as many as asked), and the reader's switches as the case has them.
    NotificationSettingPopup& Open(int titleCount = 9) {
        Json titles = Json::Array();
        // Ids run upward from 11, so three titles are 11 to 13 and nine are 11 to 19. Title 12,
        // which the entries below turn on, is there in both cases.
        for (int id = 11; id < 11 + titleCount; ++id) {
            Json row = Json::Parse(R"({"tscid":1,"img":"t.png","intro":"i.png","cptn":"c","release_date":"2020-01-01",
                "dlgrid":0,"name":"n","kana":"k","common_flag":0,"domain":"d"})");
            for (const char* n : {"1", "2", "3", "4"})
                row.Set(std::string("bg_color") + n, "#FFFFFF").Set(std::string("text_color") + n, "#FFFFFF");
            titles.Add(row.Set("tid", id));
        }
        MasterDao::mTitleDao.Read(titles);
        // Read in order these give: kind 1 on, but drawn off by the later kind 9; kind 2 off and
        // then on, so on; kind 3 off but on through title 12, so on; kind 5 off. The order of the
        // entries is part of the test data.
        UserDao::pushNoticeList = {Entry(1, 0, 0),  Entry(2, 0, 1), Entry(2, 0, 0), Entry(3, 0, 1),
                                   Entry(3, 12, 0), Entry(5, 0, 1), Entry(9, 0, 1)};
        // Forgotten before the popup opens, not after, so that a request sent by the opening
        // itself is still seen by Sent().
        service.Command("forget-calls");
        auto& popup = CommonPopupManager::ShowPopup<NotificationSettingPopup>(KestleConfig::POPUP_NOTIFICATION_SETTING);
        popup.ShowNotificationSettingPopup();
        RunSeconds(1);
        return popup;
    }
    static Node& Group(const NotificationSettingPopup& popup, const char* name) {
        return popup.GetNode().Find(std::string("SettingPanel/Scroll/SettingTable/") + name + "/ButtonGroup");
    }
    static bool IsOn(const NotificationSettingPopup& popup, const char* name) {
        const Node& group = Group(popup, name);
        // Exactly one of the two buttons has to be active. If both or neither were, the answer
        // below would hide a half-drawn switch, so that is reported here with the switch's name.
        EXPECT_NE(group.Find("ButtonOn").IsActiveSelf(), group.Find("ButtonOff").IsActiveSelf()) << name;
        return group.Find("ButtonOn").IsActiveSelf();
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const Json& call : service.Calls("/api/push_regist_api.php")) {
            const Json& params = call["params"];
            // The kind has to travel as a text, although it is a number in the popup's own data.
            EXPECT_TRUE(params["push_type"].IsString());
            sent.push_back(params["push_type"].ToText() + " " + params["title_id"].ToText() + " " +
                           params["ignore_push_flag"].ToText());
        }
        // Clearing here makes each call of Sent() report just the requests made since the one
        // before it.
        service.Command("forget-calls");
        return sent;
    }
};

// Each kind's switch shows its latest entry, a kind unknown to the app draws on the switch for all, and the title
// switch shows on when any title is on. Nine titles fold to a row of four. A tapped kind sends the state it showed.
TEST_F(NotificationSettingTest, TheSwitchesShowTheLatestEntriesAndSendWhatTheyShowed) {
    // Must come before Open(): when notifications are blocked, opening the popup itself sends a
    // request, and the check for an empty record below would fail.
    LocalNotifications::SetEnabled(true);
    auto& popup = Open();
    EXPECT_THAT(Sent(), testing::IsEmpty());
    EXPECT_FALSE(popup.GetNode().Find("SettingPanel/Scroll/Mask").IsActiveSelf());
    EXPECT_FALSE(IsOn(popup, "AllNotification")) << "drawn off by the entry of kind 9";
    EXPECT_TRUE(IsOn(popup, "WholeNotification"));
    EXPECT_TRUE(IsOn(popup, "TitleNotification"));
    EXPECT_FALSE(IsOn(popup, "DailyFreeNotification"));

    Node& block = popup.GetNode().Find("SettingPanel/Scroll/SettingTable/TitleNotification/TitlePanel");
    std::vector<std::string> names, shown, masked;
    for (Node* button : block.Find("TitleGrid").Children()) {
        // Buttons already marked for destruction may still hang in the grid and are passed over.
        // Inactive ones are kept in the list of names, because the titles folded away are made as
        // well and merely hidden.
        if (button->IsDoomed()) continue;
        names.push_back(button->name);
        if (button->IsActiveSelf()) shown.push_back(button->name);
        if (button->Find("TitleMask").IsActiveSelf()) masked.push_back(button->name);
    }
    EXPECT_THAT(names, ElementsAre("11", "12", "13", "14", "15", "16", "17", "18", "19"));
    EXPECT_THAT(shown, ElementsAre("11", "12", "13", "14"));
    // Title 12 is the one with an entry that is on, so it alone has no mask. The masks are set on
    // the folded titles too, so unfolding needs no further step to show them rightly.
    EXPECT_THAT(masked, ElementsAre("11", "13", "14", "15", "16", "17", "18", "19"));
    EXPECT_EQ(block.Find<Label>("Button/Label").PlainText(), "See more");
    EXPECT_EQ(block.Get<Widget>().Height(), 90);
    auto& scroll = popup.GetNode().Find<ScrollView>("SettingPanel/Scroll");
    EXPECT_EQ(scroll.Amount(), 0);

    Await(popup.SwitchTitleDisplay());
    // Nine titles in rows of four take three rows. One row is 90 high and each further row adds
    // 60, so 90 + 2 * 60 = 210.
    EXPECT_EQ(block.Get<Widget>().Height(), 210);
    EXPECT_EQ(block.Find<Label>("Button/Label").PlainText(), "Close");
    // Folding them again brings the page back to its top.
    scroll.SetAmount(0.5f);
    Await(popup.SwitchTitleDisplay());
    EXPECT_EQ(block.Get<Widget>().Height(), 90);
    EXPECT_EQ(scroll.Amount(), 0);

    popup.OnTapDailyFreeNotificationButton();
    // The loading panel must appear neither at once nor a frame later: the request goes out
    // without covering the page.
    EXPECT_FALSE(Scene::TryFind("LoadingPanel"));
    RunFrames(1);
    EXPECT_FALSE(Scene::TryFind("LoadingPanel"));
    RunSeconds(1);
    // The switch stood off, and the flag sent is 0, which ReadSwitches takes for on. The other way
    // round, the kind 2 switch below stands on and sends 1.
    EXPECT_THAT(Sent(), ElementsAre("5 0 0"));
    // Both buttons are set by hand so that the tap surely starts from a switch that is on; they
    // are changed as a pair because one of the two has to be active.
    Group(popup, "WholeNotification").Find("ButtonOn").SetActive(true);
    Group(popup, "WholeNotification").Find("ButtonOff").SetActive(false);
    popup.OnTapWholeNotifecationButton();
    RunSeconds(1);
    EXPECT_THAT(Sent(), ElementsAre("2 0 1"));
}

// Three titles fit one row: nothing is folded away, so the button keeps the layout's text until it is tapped, and
// the block keeps one row either way.
TEST_F(NotificationSettingTest, AFewTitlesKeepTheButtonWithTheLayoutsText) {
    LocalNotifications::SetEnabled(true);
    auto& popup = Open(3);
    Node& block = popup.GetNode().Find("SettingPanel/Scroll/SettingTable/TitleNotification/TitlePanel");
    EXPECT_TRUE(block.Find("Button").IsActiveSelf());
    EXPECT_EQ(block.Find<Label>("Button/Label").PlainText(), "See more");
    EXPECT_EQ(block.Get<Widget>().Height(), 90);
    // Three titles make one row, so unfolding adds no height and 90 stays 90. Only the button's
    // text shows that the state has changed.
    Await(popup.SwitchTitleDisplay());
    EXPECT_EQ(block.Get<Widget>().Height(), 90);
    EXPECT_EQ(block.Find<Label>("Button/Label").PlainText(), "Close");
}

// While the system blocks notifications, opening tells the server to send none; a switch turned on then waits, and
// the page shows the way to the system settings.
TEST_F(NotificationSettingTest, WhileBlockedASwitchTurnedOnWaitsAndTheGuideShows) {
    LocalNotifications::SetEnabled(false);
    auto& popup = Open();
    // Kind 1 with flag 1 turns everything off on the server, although the stored entry of kind 1
    // is on.
    EXPECT_THAT(Sent(), ElementsAre("1 0 1"));
    // The request sent by the opening is not one that waits, so nothing is held yet.
    EXPECT_FALSE(popup.GetRegistParamDic());
    // The switch is put in its off state first, which makes the tap a turning on. That is the case
    // that needs the system's permission.
    Group(popup, "DailyFreeNotification").Find("ButtonOn").SetActive(false);
    Group(popup, "DailyFreeNotification").Find("ButtonOff").SetActive(true);
    popup.OnTapDailyFreeNotificationButton();
    RunSeconds(1);
    EXPECT_THAT(Sent(), testing::IsEmpty());
    // The request is kept with the values it would have been sent with: kind 5, flag 0 for on, and
    // title id 0 for the kind as a whole.
    EXPECT_EQ(popup.GetRegistParamDic(), (std::map<std::string, int>{{"type", 5}, {"flag", 0}, {"titleId", 0}}));
    const Node& guide = popup.GetNode().Find("GuidePanel");
    EXPECT_TRUE(guide.IsActiveSelf());
    EXPECT_FALSE(popup.GetNode().Find("SettingPanel").IsActiveSelf());
    EXPECT_EQ(guide.Find<Label>("Message/Message").PlainText(),
              "Go to \"Settings\" and turn notifications to ON to receive notifications.");
    EXPECT_EQ(guide.Find<Label>("GuideButtons/Setting/Label").PlainText(), "Change Settings");
    EXPECT_EQ(guide.Find<Label>("GuideButtons/Later/Label").PlainText(), "Later");

    Node& title = popup.GetNode().Find("SettingPanel/Scroll/SettingTable/TitleNotification/TitlePanel/TitleGrid/13");
    // The mask shows that title 13 is off, so this tap is a turning on as well.
    ASSERT_TRUE(title.Find("TitleMask").IsActiveSelf());
    popup.OnTabTitleButton(13, title);
    RunSeconds(1);
    EXPECT_THAT(Sent(), testing::IsEmpty());
    // The popup holds a single waiting request. The tap on the title has replaced the one for kind
    // 5, which was never sent.
    EXPECT_EQ(popup.GetRegistParamDic(), (std::map<std::string, int>{{"type", 3}, {"flag", 0}, {"titleId", 13}}));
}

// Each refused row has one bad entry, so the expected message names the check that caught it. The
// rows also mark the limits: a nickname of 30 letters passes and one of 31 does not, the year 1900
// passes and 1899 does not, and 29 February fails in 2001, which is no leap year. An empty
// birthday passes when it is already registered.
TEST(ProfileChecks, RefuseTheFirstBadEntry) {
    struct Case {
        const char *nick, *last, *first, *year, *month, *day;
        bool isRegistered;
        const char* problem;
    };
    // The cases keep bare pointers into these two strings, so the strings have to live as long as
    // the table does.
    const std::string thirty(30, 'a'), thirtyOne(31, 'a');
    const Case cases[] = {
        {thirty.c_str(), "Ashby", "Robin", "1900", "01", "01", false, nullptr},
        {thirtyOne.c_str(), "Ashby", "Robin", "1990", "1", "1", false, Message::NickNameInputError},
        {"Wren", "Ash-by", "Robin", "1990", "1", "1", false, Message::NameInputError},
        {"Wren", "Ashby", "Rob in", "1990", "1", "1", false, Message::FirstNameInputError},
        {"Wren", "Ashby", "Robin", "1899", "12", "31", false, Message::BirthDayInputError},
        {"Wren", "Ashby", "Robin", "2001", "02", "29", false, Message::BirthDayInputError},
        {"Wren", "Ashby", "Robin", "", "", "", true, nullptr},
        {"Wren", "Ashby", "Zo\u00e9", "1990", "1", "1", false, Message::NameWidthError},
        {"Wren\u3042", "Ashby", "Robin", "1990", "1", "1", false, Message::NameWidthError},
    };
    for (const Case& c : cases) {
        const char* problem =
            ProfileEditPopup::FindProblem(c.nick, c.last, c.first, c.year, c.month, c.day, c.isRegistered);
        // A null pointer means that no problem was found. EXPECT_STREQ takes null as equal to null
        // alone, so an empty message would not pass for it, and texts are compared by content.
        EXPECT_STREQ(problem, c.problem) << c.nick << " " << c.last << " " << c.first << " " << c.year;
    }
}

}  // namespace

namespace {

// The address is checked for being filled in and for its characters, not for its shape: one
// without an at sign passes, while a space, a comma or an accented letter does not. A password of
// 5 characters is too short, 24 is the longest taken, and a hyphen is refused. With the password
// check off, two empty passwords pass.
TEST(TransferChecks, TakeMailAddressesAndPasswordsOfTheRightForm) {
    struct Case {
        const char *mail, *password, *confirm;
        bool checksPassword, isRegistrable;
    };
    const std::string longest(24, 'a'), tooLong(25, 'a');
    const Case cases[] = {
        {"robin@example.org", "lantern42", "lantern42", true, true},
        {"r.o-b_in@example.org", longest.c_str(), longest.c_str(), true, true},
        {"no-at-sign", "lantern42", "lantern42", true, true},
        {"", "lantern42", "lantern42", true, false},
        {"robin @example.org", "lantern42", "lantern42", true, false},
        {"robin,ashby@example.org", "lantern42", "lantern42", true, false},
        {"r\u00f6bin@example.org", "lantern42", "lantern42", true, false},
        {"robin@example.org", "lant4", "lant4", true, false},
        {"robin@example.org", tooLong.c_str(), tooLong.c_str(), true, false},
        {"robin@example.org", "lantern-42", "lantern-42", true, false},
        {"robin@example.org", "lantern42", "lantern43", true, false},
        {"robin@example.org", "", "", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TransferPopup::IsRegistrable(c.mail, c.password, c.confirm, c.checksPassword), c.isRegistrable)
            << c.mail << " " << c.password;
    }
    // One star stands for each character, so the nine characters give nine stars and the length
    // stays visible.
    EXPECT_EQ(TransferPopup::Masked("lantern42"), "*********");
}

// Only a take-over that brought back no verdict may have been made unseen, and is offered again.
// The platform account's verdict reads "failed" before any call, as the server's first answer would; each call starts
// from that again, so that one that fails, or whose reply names none, leaves a failure, never an earlier verdict.
TEST_F(PersonalAreaTest, ThePlatformAccountsVerdictIsTheLastReplys) {
    EXPECT_EQ(AppleSignInDao::AppleRegistStatus(), AppleSignInDao::AppleStatusRegistError);
    const Json post{{"apple_user_id", "u1"}, {"apple_login_state", AppleSignInDao::SIGN_IN}};
    // The verdict comes as the text "2" and is still read as a status number.
    service.Command(std::string("fail ") + KestleConfig::API_POST_APPLE_SIGNIN +
                    R"( patch apple_regist_status "2" times 1)");
    EXPECT_TRUE(Await(AppleSignInDao::Using(post)));
    EXPECT_EQ(AppleSignInDao::AppleRegistStatus(), AppleSignInDao::AppleStatusRegistAlready);
    // Needed for the second call to go out at all, since a finished call is not repeated until the
    // reset.
    AppleSignInDao::Reset();
    service.Command(std::string("fail ") + KestleConfig::API_POST_APPLE_SIGNIN + " garbage times 1");
    EXPECT_FALSE(Await(AppleSignInDao::Using(post)));
    EXPECT_FALSE(AppleSignInDao::isDone);
    // The verdict "already registered" of the first call must be gone. The field is read directly
    // because no reply has been taken in, and reading through the accessor at such a time is what
    // the next test finds logged.
    EXPECT_EQ(AppleSignInDao::appleRegistStatus, AppleSignInDao::AppleStatusRegistError);
    TakeFailures();
}

// A verdict read before any reply says so in the log; once one is read, the next call sends nothing until the screen
// that makes it starts afresh.
TEST_F(PersonalAreaTest, ThePlatformAccountsVerdictIsReadOnceUntilReset) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(AppleSignInDao::AppleRegistStatus(), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("MasterDaoへのアクセスはUsing後!!"));
    service.Command(std::string("fail ") + KestleConfig::API_POST_APPLE_SIGNIN +
                    R"( patch . {"apple_regist_status": "1", "full_name": "A B"} times 1)");
    const Json post{{"apple_user_id", "u1"}, {"apple_login_state", AppleSignInDao::SIGN_OUT}};
    EXPECT_TRUE(Await(AppleSignInDao::Using(post)));
    // This capture covers both reads that follow, and its text has to be wholly empty: after a
    // reply neither accessor logs anything.
    testing::internal::CaptureStderr();
    EXPECT_EQ(AppleSignInDao::AppleRegistStatus(), AppleSignInDao::AppleStatusRegistComplete);
    EXPECT_EQ(AppleSignInDao::FullName(), "A B");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The second call still reports success, but it answers from the reply already read. The count
    // of one below covers both calls, as the record is not cleared between them.
    EXPECT_TRUE(Await(AppleSignInDao::Using(post)));
    EXPECT_EQ(service.Calls(KestleConfig::API_POST_APPLE_SIGNIN).size(), 1u);
}

// The watch on the platform account asks the provider only of a link that stands, and only where there is a provider;
// without one it marks the service unsupported.
TEST_F(PersonalAreaTest, ThePlatformAccountsWatchAsksOnlyOfALinkThatStands) {
    // Both "0" and the empty text stand for no link. The case without a provider has to come last,
    // because the setting it empties is not filled again within the loop.
    const struct {
        const char* linked;
        bool hasProvider, isAsked;
    } cases[] = {{"pa.linked", true, true}, {"0", true, false}, {"", true, false}, {"pa.linked", false, false}};
    service.Command("set platformAccount.id pa.linked");
    service.Command("set platformAccount.revoked true");
    for (const auto& c : cases) {
        if (!c.hasProvider) Settings::Set("PLATFORM_ACCOUNT_API", std::string());
        service.Command("forget-calls");
        // The link has to be in the session before the watch is added, since the watch goes by
        // what it finds there.
        SessionData::Set(SessionDataKey::APPLE_USER_ID, std::string(c.linked));
        Node& watch = Node::Create("Watch");
        watch.Add<AppleSignInManager>();
        RunSeconds(3);
        EXPECT_EQ(SessionData::Get(SessionDataKey::APPLE_SIGN_IN_UNSUPPORT), !c.hasProvider) << c.linked;
        // The provider says the one link withdrawn, which is undone.
        EXPECT_EQ(service.Calls("/account_provider/credential_state.php").size(), c.isAsked ? 1u : 0u) << c.linked;
        // The provider reports the link as withdrawn, so the watch makes a second request, this
        // time to the app's own service, and sets the stored id to "0". In the other cases neither
        // request is made and the id stays as it was.
        EXPECT_EQ(service.Calls(KestleConfig::API_POST_APPLE_SIGNIN).size(), c.isAsked ? 1u : 0u) << c.linked;
        EXPECT_EQ(SessionData::Get(SessionDataKey::APPLE_USER_ID), c.isAsked ? "0" : c.linked);
        // The old watch is removed and given two frames to go, so that it cannot add requests to
        // the next case's record.
        watch.Destroy();
        RunFrames(2);
    }
}

TEST(TransferPopupTest, OffersARetryOnlyWhenNoVerdictCame) {
    using Tarnix::ErrorStatus;
    // An outcome counts as heard when the reply carries a sign of the decision: the status, an
    // error flag or a deleted account's flag. A reply with nothing but a user id has none of these
    // and is treated like a timeout. A refusal is heard even though the request did not succeed,
    // so it must not be offered for a second try.
    const Json refusal = Json::Parse(R"({"status": false, "error_flag": 1, "error_message": "Wrong."})");
    const struct Case {
        Tarnix::ApiOutcome outcome;
        bool isUnheard;
    } cases[] = {
        {{.success = true, .data = Json::Parse(R"({"status": true})")}, false},
        {{.data = refusal}, false},
        {{.errorStatus = ErrorStatus::Exception}, false},  // one was running already: nothing was sent
        {{.errorStatus = ErrorStatus::Timeout}, true},
        {{.errorStatus = ErrorStatus::ApiError}, true},  // an HTTP error or an error envelope
        {{}, true},                                      // a body that is no envelope
        {{.data = Json::Parse(R"({"zimvo_uid": "x"})")}, true},
        {{.data = Json::Parse(R"({"error_flag": 1, "error_message": "Wrong."})")}, false},
        {{.data = Json::Parse(R"({"user_delete_flag": 1, "private_code": "PC9"})")}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TransferPopup::IsUnheard(c.outcome), c.isUnheard)
            << static_cast<int>(c.outcome.errorStatus) << " " << c.outcome.data.Dump();
    }
}

// Turned off, the password box greys out both password fields with its notice; turned on, it gives them back.
TEST_F(PersonalAreaTest, ThePasswordBoxGreysThePasswordFields) {
    Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_TRANSFER);
    RunFrames(2);
    Node& reg = popup.Find("Scroll/ScrollPanel/register");
    // Typed before the box is turned off, so that the end of the test can tell whether the value
    // outlived the notice shown in its place.
    reg.Find<TextInput>("register_input_password").SetValue("lantern42");
    // The call switches the box over: the first turns it off, the second further down turns it on
    // again.
    popup.Get<TransferPopup>().OnCheckTransfer();
    RunFrames(2);
    const Label& shown = reg.Find<Label>("register_input_password/Label");
    EXPECT_EQ(shown.PlainText(), "Password cannot be entered.");
    EXPECT_EQ(shown.color, Color::Gray());
    EXPECT_EQ(reg.Find<Label>("register_input_password_confirm/Label").color, Color::Gray());

    popup.Get<TransferPopup>().OnCheckTransfer();
    RunFrames(2);
    EXPECT_EQ(reg.Find<TextInput>("register_input_password").Value(), "lantern42");
    // The same label is looked at before and after, so the grey must be taken back and not just
    // covered.
    EXPECT_EQ(shown.color, TransferPopup::DEFAULT_TEXT_COLOR);
}

// A registration asks with the password masked, checks the address, then registers with both boxes' flags; an
// address of a refused form is told in the small message's colour and sends nothing.
TEST_F(PersonalAreaTest, ARegistrationMasksThePasswordAndSendsBothFlags) {
    Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_TRANSFER);
    RunFrames(2);
    Node& reg = popup.Find("Scroll/ScrollPanel/register");
    // Types the same password in both fields and clears the record right before the tap, so that
    // the counts after it belong to this one attempt. Each use leaves a message open, which the
    // test has to close or answer before the next.
    const auto fill = [&](const char* mail, const char* password) {
        reg.Find<TextInput>("register_input_id").SetValue(mail);
        reg.Find<TextInput>("register_input_password").SetValue(password);
        reg.Find<TextInput>("register_input_password_confirm").SetValue(password);
        service.Command("forget-calls");
        reg.Find<Button>("RegisterButton").onTap();
    };
    // The space in the address is the fault here; the password alone would pass.
    fill("ann lee@x.com", "Abc123");
    // Read with its markup, because the colour tag at the front is part of what is checked.
    EXPECT_EQ(ShownMarkup(),
              "[0e1438]Either your mail address or password has not been entered, or the format is incorrect.");
    EXPECT_EQ(service.Calls("/api/check_user_transfer_info_api.php").size(), 0u);
    EXPECT_EQ(Scene::FindComponent<MessagePopup>()->Find<Label>("Label").fontSize, 20);
    CommonPopupManager::ClosePopup();

    fill("ann.lee_1@ex-ample.com", "Abc123");
    // The address is shown in full, the password as one star for each of its six characters. The
    // requests checked below carry the password itself, not the stars.
    EXPECT_EQ(ShownMessage(),
              "The following information will be registered.\n Is this okay?\n\n Mail Address: "
              "\nann.lee_1@ex-ample.com\n\n Password:\n******");
    Press("Yes");
    RunSeconds(2);
    // The address is checked after the reader agrees, and the registration is sent once that check
    // has passed. No take-over is involved, so the private code goes empty.
    const auto check = service.Calls("/api/check_user_transfer_info_api.php");
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(check[0]["params"]["private_code"].ToString(), "");
    EXPECT_EQ(check[0]["params"]["password"].ToString(), "Abc123");
    const auto registered = service.Calls("/api/user_transfer_info_register_api.php");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0]["params"]["mail_address"].ToString(), "ann.lee_1@ex-ample.com");
    // The two boxes stand as the popup opened them: the mail box off, sent as 0, and the password
    // box on, sent as 1.
    EXPECT_EQ(registered[0]["params"]["mag_reg_flag"].ToInt(), 0);
    EXPECT_EQ(registered[0]["params"]["transfer_check_flag"].ToInt(), 1);
    EXPECT_EQ(ShownMessage(), "Mail address & password successfully registered.");
    EXPECT_TRUE(popup.Get<TransferPopup>().is_registered);
}

// A refusal with an empty text tells the usual failure; a deleted account hands the restore scene what it needs.
TEST_F(PersonalAreaTest, ARefusedTakeOverTellsOrLeadsToTheRestore) {
    // Patches the next reply, sends a take-over through the popup's own fields and then runs until
    // the condition holds, for five seconds at most. The result of that wait is dropped on
    // purpose, because the checks after each call decide whether the case passed.
    const auto submit = [this](const std::string& reply, const std::function<bool()>& until) {
        service.Command("fail /user_transfer_api.php patch . " + Json::Parse(reply).Dump() + " times 1");
        Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_TRANSFER);
        RunFrames(2);
        // The popup can stand on either of its two halves, so it is switched only when the
        // take-over half is not already showing.
        if (!popup.Find("Scroll/ScrollPanel/transfer").IsActiveSelf()) popup.Get<TransferPopup>().OnChangeButton();
        Node& panel = popup.Find("Scroll/ScrollPanel/transfer");
        panel.Find<TextInput>("transfer_input_id").SetValue("robin@example.org");
        panel.Find<TextInput>("transfer_input_password").SetValue("Abc123");
        panel.Find<Button>("SubmitButton").onTap();
        Press("Yes");
        static_cast<void>(RunUntil(until, 5));
    };
    // The condition never holds, so the full five seconds pass and the message has time to appear.
    submit(R"({"status": false, "error_flag": 1, "error_message": ""})", [] { return false; });
    EXPECT_EQ(ShownMessage(), "Could not transfer data.");
    while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
    RunFrames(2);

    // The flag of the deleted account outweighs the refusal that comes with it: the reader is led
    // to the restore scene although the reply also has an error text. The private code in the
    // session serves as the sign that the reply has been handled.
    submit(
        R"({"status": false, "error_flag": 1, "error_message": "Bad", "user_delete_flag": 1, "private_code": "PC9"})",
        [] { return SessionData::Has(SessionDataKey::PRIVATE_CODE); });
    EXPECT_EQ(SessionData::Get(SessionDataKey::PRIVATE_CODE), "PC9");
    // The private code comes from the reply, but the password is the one just typed, which the
    // restore scene needs along with it.
    EXPECT_EQ(SessionData::Get(SessionDataKey::PASSWORD), "Abc123");
    EXPECT_EQ(SessionData::Get(SessionDataKey::RESTORE_TYPE), 2);
    EXPECT_TRUE(Reaches(SceneName::UserRestoreScene));
}

// With the password box off, the password is neither tested nor checked with the address: it goes as it was typed.
TEST_F(PersonalAreaTest, WithThePasswordBoxOffThePasswordGoesAsTyped) {
    // Both texts would be refused while the box is on: the first is too short and has a
    // punctuation mark, the second is empty.
    for (const std::string typed : {"ab!", ""}) {
        Node& popup = CommonPopupManager::ShowPopup(KestleConfig::POPUP_TRANSFER);
        RunFrames(2);
        Node& reg = popup.Find("Scroll/ScrollPanel/register");
        reg.Find<TextInput>("register_input_id").SetValue("mia.ito@example.com");
        reg.Find<TextInput>("register_input_password").SetValue(typed);
        // Each round opens a new popup, whose box starts on, so one call is enough to turn it off.
        // The confirmation field is left empty, as it isn't compared now.
        popup.Get<TransferPopup>().OnCheckTransfer();
        RunFrames(2);
        service.Command("forget-calls");
        reg.Find<Button>("RegisterButton").onTap();
        Press("Yes");
        RunSeconds(2);
        std::vector<std::string> sent;
        const Json calls = Json::Parse(service.Command("calls"));
        for (const Json& call : calls.Items()) {
            const std::string path = call["path"].ToString();
            // Both the check of the address and the registration have this piece in their paths.
            // The single entry expected below therefore also proves that the check was not made.
            if (path.find("transfer_info") == std::string::npos) continue;
            sent.push_back(path + " " + call["params"]["password"].ToString() + " " +
                           call["params"]["transfer_check_flag"].Dump());
        }
        EXPECT_EQ(sent, (std::vector<std::string>{"/api/user_transfer_info_register_api.php " + typed + " 0"}))
            << typed;
        while (CommonPopupManager::IsShowingPopup()) CommonPopupManager::ClosePopup();
        RunFrames(2);
    }
}

}  // namespace

namespace {

// Setting the music slider by code reports at once; the effects slider must not be read before it has its own value.
TEST_F(PersonalAreaTest, MyPageKeepsTheStoredVolumesAndGivesTheVoicesTheEffectsVolume) {
    // Three different volumes are stored, so that a mix-up between the sliders would show. They
    // are saved before the scene loads, because the page reads them while it is being set up.
    ScriptEngine::PlaySetting stored;
    stored.BgmVolume = 0.7f;
    stored.SeVolume = 0.3f;
    stored.VoiceVolume = 0.8f;
    stored.Save();
    Layout::LoadScene("MyPageScene");
    ASSERT_TRUE(RunUntil([] { return ScriptEngine::StoryHandler::Singleton().Get() != nullptr; }, 10));
    RunSeconds(2);
    const ScriptEngine::PlaySetting now = ScriptEngine::PlaySetting::Load();
    EXPECT_NEAR(now.BgmVolume, 0.7, 0.01);
    EXPECT_NEAR(now.SeVolume, 0.3, 0.01);
    // The stored 0.8 is given up: the page has no separate setting for voices and saves the
    // effects' 0.3 for them.
    EXPECT_NEAR(now.VoiceVolume, 0.3, 0.01);

    // The effects slider's own sound is as loud as the effects: what it was set to, then what the reader sets.
    Scene::FindComponent<MyPageSceneController>()->OnShowSettingsTab();
    Node& slider = Scene::Find("Se/Slider");
    const AudioSource& tapSound = slider.Find("Thumb").Get<AudioSource>();
    EXPECT_NEAR(tapSound.Volume(), 0.3, 0.01);
    slider.Get<Slider>().SetValue(0.6f);
    // The release is called by hand because the sound and its new volume belong to letting go of
    // the slider, while the value itself was set without a touch.
    slider.Get<TapArea>().onRelease();
    EXPECT_TRUE(tapSound.IsPlaying());
    EXPECT_NEAR(tapSound.Volume(), 0.6, 0.01);
    EXPECT_NEAR(ScriptEngine::PlaySetting::Load().SeVolume, 0.6, 0.01);
}

// A visit marks the newer campaign as seen, or else the latest notice while a notice is flagged; the flag is a
// number, so "01" flags a notice and a text that is no number flags none.
TEST_F(PersonalAreaTest, MyPageMarksTheNewerCampaignOrAFlaggedNoticeAsSeen) {
    namespace Permanent = Tarnix::TXPermanentData;
    using namespace PrefsDataKey;
    // Stands for the latest notice in each of the cases below; they differ in the campaign, the
    // flag and the date last seen.
    HomeDao::notificationGetTime = "2026/12/30 09:00:00";
    // In the first row the campaign is later than the date seen and is stored although no notice
    // is flagged. In the second it is older, so the flagged notice counts. Rows four and five flag
    // nothing and leave the date as it was, and in the last, where all is empty, the stored date
    // stays empty.
    const struct {
        const char* campaign;
        const char* flag;
        const char* seen;
        const char* stored;
    } kCases[] = {
        {"2027/01/01 00:00:00", "0", "2026/12/01 00:00:00", "2027/01/01 00:00:00"},
        {"2026/11/01 00:00:00", "1", "2026/12/01 00:00:00", "2026/12/30 09:00:00"},
        {"", "01", "2026/12/01 00:00:00", "2026/12/30 09:00:00"},
        {"", "0", "2026/12/01 00:00:00", "2026/12/01 00:00:00"},
        {"", "yes", "2026/12/01 00:00:00", "2026/12/01 00:00:00"},
        {"", "", "", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.campaign) + " flag " + c.flag + " seen " + c.seen);
        HomeDao::campaignLatestDate = c.campaign;
        // Flag and date are written before the scene loads, since loading the page is the visit
        // that reads and updates them.
        Permanent::SetData(FOOTER_INFO_NEWS_POPUP_FLAG, c.flag);
        Permanent::SetData(FOOTER_INFO_BADGE_DATE, c.seen);
        Layout::LoadScene("MyPageScene");
        RunSeconds(1);
        EXPECT_EQ(Permanent::GetData(FOOTER_INFO_BADGE_DATE), c.stored);
    }
}

// Without a picture the banner hides, and the settings reach over its place: from under the tabs to below the
// footer's top edge on any screen, while their end still stops clear of the footer's balloons. With one, the banner
// stands in its own place above the footer, and the settings end above it.
TEST_F(PersonalAreaTest, MySettingsReachOverTheBannersPlaceWhenItHasNoPicture) {
    // The case with the picture stands last, because nothing in the loop takes the banner's
    // address back once it is set.
    const struct {
        int height;
        bool hasPicture;
    } kCases[] = {{854, false}, {1040, false}, {854, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.height) + (c.hasPicture ? " with a picture" : ""));
        Screen::Resize(480, c.height);
        if (c.hasPicture) {
            AdvDao::imgUrl = Host("banner.png", Texture::Create(8, 2)->EncodePng());
            AdvDao::leadUrl = "https://amberwick.example/";
        }
        Layout::LoadScene("MyPageScene");
        RunSeconds(2);
        Scene::FindComponent<MyPageSceneController>()->OnShowSettingsTab();
        RunFrames(2);
        const Node& camera = Scene::Find("UIRoot/MainCamera");
        const Node& settings = camera.Find("Frame/SettingsPanel");
        Node& scroll = settings.Find("Scroll/ScrollPanel");
        // The list's visible area is turned into the camera's coordinates, so that it can be
        // compared with the tabs, the banner and the footer, which lie under other parents.
        const Rect shown = scroll.TransformTo(camera).MapBounds(scroll.Get<Panel>().ClipRect());
        const Rect footer = camera.Find<Widget>("HeaderFooterPanel/Footer").RectIn(camera);
        EXPECT_NEAR(shown.Top(), camera.Find<Widget>("Frame/Tabs/Back").RectIn(camera).Bottom(), 1);
        const Node* banner = settings.TryFind("Banner");
        ASSERT_TRUE(banner) << "the banner lies apart from the list";
        EXPECT_EQ(banner->IsActiveSelf(), c.hasPicture);
        if (c.hasPicture) {
            const Picture& picture = banner->Get<Picture>();
            EXPECT_TRUE(picture.texture);
            EXPECT_EQ(picture.color, Color::White());
            const Rect place = picture.RectIn(camera);
            // Heights grow upward here, so a greater value lies higher: the list ends above the
            // banner's top, and the banner ends above the footer's.
            EXPECT_GT(shown.Bottom(), place.Top());
            EXPECT_GT(place.Bottom(), footer.Top());
            continue;
        }
        // The list takes up all the height that a taller screen adds: 714 at 854, and 714 + (1040
        // - 854) = 900 at 1040.
        EXPECT_NEAR(shown.height, 714 + (c.height - 854), 1);

        // Scrolled to its end, the list must still leave more than 8 between its last row and the
        // balloon over the footer, although the list itself reaches further down.
        scroll.Get<ScrollView>().SetAmount(1);
        RunFrames(2);
        const Rect end = scroll.Find<Widget>("Page/Link").RectIn(camera);
        const Rect balloon = camera.Find<Widget>("HeaderFooterPanel/Footer/Trial").RectIn(camera);
        EXPECT_GT(end.Bottom(), balloon.Top() + 8);
    }
    // The screen's size is shared with the tests that follow, so the usual one is put back.
    Screen::Resize(480, 854);
}

// The three links take their pictures from the content host and, once the reader agrees, hand their targets to the
// system as they came, a mail address too; a link that names no page asks all the same, opens nothing and says so.
TEST_F(PersonalAreaTest, MyPagesLinksShowTheirPicturesAndOpenTheirPagesOnceAsked) {
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));  // which names the content host
    const std::string png = Texture::Create(8, 2)->EncodePng();
    for (const char* name : {"img/l.png", "img/s.png", "img/t.png"}) Host(name, png);
    const Json links = Json::Parse(R"({"line_link_image": "img/l.png", "site_link_image": "img/s.png",
        "twitter_link_image": "img/t.png", "line_link_url": "https://l.example", "site_link_url": "mailto:hello@s.example",
        "twitter_link_url": null})");
    // Given without a count, so the patch holds for every load of the page in this test and not
    // just the first.
    service.Command("fail /api/get_mypage_api.php patch link_list " + links.Dump());
    Layout::LoadScene("MyPageScene");
    RunSeconds(2);
    EXPECT_EQ(MyPageDao::mTwitterLinkUrl, std::optional<std::string>()) << "a null target is kept as none";
    EXPECT_EQ(MyPageDao::mSiteLinkUrl, std::optional<std::string>("mailto:hello@s.example"));
    Scene::FindComponent<MyPageSceneController>()->OnShowSettingsTab();
    RunSeconds(1);
    Node& scroll = Scene::Find("UIRoot/MainCamera/Frame/SettingsPanel/Scroll/ScrollPanel");
    scroll.Get<ScrollView>().SetAmount(1);  // the pictures come once the links are in view
    RunSeconds(1);
    Node& buttons = scroll.Find("Page/Link");
    // The record is never cleared here, so it grows from case to case. That is why each row lists
    // the pages opened by the rows before it as well.
    const auto opened = [] { return HostRecord::SubjectsOf("Desktop::OpenUrl"); };
    const struct {
        const char* button;
        const char* picture;
        const char* answer;
        std::vector<std::string> pages;
        const char* told = "";
    } kCases[] = {{"Line", "img/l.png", "No", {}},
                  {"Line", "img/l.png", "Yes", {"https://l.example"}},
                  {"Site", "img/s.png", "Yes", {"https://l.example", "mailto:hello@s.example"}},
                  {"Twitter",
                   "img/t.png",
                   "Yes",
                   {"https://l.example", "mailto:hello@s.example"},
                   "The page could not be opened."}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.answer);
        Node& button = buttons.Find(c.button);
        const Picture& picture = button.Find<Picture>("Texture");
        ASSERT_TRUE(picture.texture);
        EXPECT_EQ(picture.texture->origin, UrlOf(c.picture));
        EXPECT_FALSE(button.Find("Loading").IsActiveSelf());
        // Remembered before the tap and compared at the end, to see that the question and any
        // message after it have closed and left the page as it was.
        const Node* top = CommonPopupManager::TopPopup();
        button.Get<Button>().onTap();
        EXPECT_EQ(ShownMessage(), "Go to the web page?");
        Press(c.answer);
        RunSeconds(1);
        EXPECT_EQ(opened(), c.pages);
        // Only the link without a target has a text here. The reader has already agreed by then,
        // so the message is a second one and needs a press of its own.
        if (*c.told) {
            EXPECT_EQ(ShownMessage(), c.told);
            Press("Yes");
            RunSeconds(1);
        }
        EXPECT_EQ(CommonPopupManager::TopPopup(), top);
    }
}

}  // namespace

TEST(PolicyText, IsCutIntoLabelsOfTenLinesEachEndedByABreak) {
    // Puts the break between lines and none after the last, so the final break in the expected
    // chunks is one that Chunks() adds.
    const auto lines = [](int count, const char* end = "") {
        std::string text;
        for (int i = 1; i <= count; ++i) text += (i > 1 ? "\n" : "") + std::to_string(i) + end;
        return text;
    };
    using Chunks = std::vector<std::string>;
    EXPECT_EQ(PolicyPopup::Chunks(""), Chunks{"\n"});
    EXPECT_EQ(PolicyPopup::Chunks(lines(3)), Chunks{"1\n2\n3\n"});
    // The tenth line closes its chunk with a break and a new one is begun at once, so exactly ten
    // lines leave an empty second chunk. With 23 lines the chunks hold 10, 10 and 3.
    EXPECT_EQ(PolicyPopup::Chunks(lines(10)), (Chunks{"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", ""}));
    const Chunks long_ = PolicyPopup::Chunks(lines(23));
    ASSERT_EQ(long_.size(), 3u);
    EXPECT_EQ(long_[2], "21\n22\n23\n");
    // A carriage return stays at the end of its line; only the line feed divides the text.
    EXPECT_EQ(PolicyPopup::Chunks(lines(2, "\r")), Chunks{"1\r\n2\r\n"});
}

TEST_F(PersonalAreaTest, EachPartOfThePolicyStandsHalfTheLastOnesHeightBelowIt) {
    std::string text;
    // The backslash and the letter n go into the command as two characters, since the text is
    // written there as a JSON string and becomes a real break when the reply is read.
    for (int i = 0; i < 25; ++i) text += "Line " + std::to_string(i) + "\\n";
    service.Command("fail /api/get_policy_api.php patch policy_text \"" + text + "\"");
    CommonPopupManager::ShowPopup<PolicyPopup>(KestleConfig::POPUP_POLICY)
        .ShowPopup(KestleConfig::API_GET_POLICY, "Terms of Use");
    RunSeconds(1);
    const Node& panel = Scene::Find("Panel");
    std::vector<const Label*> parts;
    for (const Node* node : panel.Children()) {
        if (node->IsActiveSelf() && node->name.starts_with("LabelPolicyText")) parts.push_back(&node->Get<Label>());
    }
    // The 26 lines, the last of them empty, are cut into parts of 10, 10 and 6.
    ASSERT_EQ(parts.size(), 3u);  // 26 lines, as the text ends in a break
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const int above = static_cast<int>(parts[i - 1]->LocalRect().height);
        // Heights grow upward, so the next part lies at a smaller y. The halving is done in whole
        // numbers, and an odd height loses its half: 301 would move the part by 150.
        EXPECT_EQ(parts[i]->GetNode().position.y, parts[i - 1]->GetNode().position.y - above / 2);
        // Drawn at half size, so each part begins where the one above ends.
        EXPECT_NEAR(parts[i]->RectIn(panel).Top(), parts[i - 1]->RectIn(panel).Bottom(), 1);
    }
}

// A registered birthday shows read-only, passes the check as it stands and is sent unchanged; the first save on this
// device marks its registration done again. The profile's rules show at the first opening only, and the private box
// turns on and off.
TEST_F(PersonalAreaTest, ARegisteredBirthdayIsSavedAsItStandsAndMarkedDoneOnThisDevice) {
    // The tutorial with id 27 is the registration of the birthday, and 1 marks it as done. Both
    // settings have to be made before the user data is fetched, because the fetch brings them into
    // UserDao.
    service.Command("set tutorials.0.27 1");
    service.Command("set birthday 19900501");
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    ASSERT_FALSE(UserDao::GetDtoTutoriaDisplay(TutorialType::BirthdayRegistration, 0));
    ASSERT_EQ(UserDao::birthDay, 19900501);
    // The names are filled in so that saving passes the profile's checks, which would otherwise
    // stop at an empty or unfit name.
    UserDao::nickName = "mia";
    UserDao::lastName = "Lee";
    UserDao::firstName = "Ann";
    std::vector<std::tuple<std::string, int, int>> saved;
    auto& popup = CommonPopupManager::ShowPopup<ProfileEditPopup>(KestleConfig::POPUP_PROFILE_EDIT);
    popup.ShowPopup("Hi", 0, 0, false,
                    [&](std::string text, int flag, int imageId) { saved.emplace_back(text, flag, imageId); });
    RunSeconds(1);
    EXPECT_TRUE(Scene::FindComponent<StoryReviewCheckPopup>()) << "the rules come first";
    // The rules lie on top of the profile popup, so closing the topmost popup uncovers the form.
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    const Node& birthday = popup.Find("Form/Scroll/ScrollPanel/Rows/BirthdayRow");
    EXPECT_FALSE(birthday.Find("BirthdayInput").IsActiveSelf());
    std::vector<std::string> shown;
    for (const char* part : {"BirthdayInfo/Year", "BirthdayInfo/Month", "BirthdayInfo/Day"}) {
        shown.push_back(birthday.Find<Label>(part).PlainText());
    }
    // The number is cut by its digits: 19900501 gives 1990, 05 and 01, with the leading zeros
    // kept.
    EXPECT_THAT(shown, testing::ElementsAre("1990 Year", "05 Month", "01 Day"));
    const Sprite& check = popup.Find<Sprite>("Form/Scroll/ScrollPanel/Rows/PrivateRow/Check");
    // The box starts off, so three taps end with it on. The flag 1 handed to the callback further
    // down comes from this last state.
    for (const char* sprite : {"btn_check_on", "btn_check_off", "btn_check_on"}) {
        popup.OnTapCheckPrivate();
        EXPECT_EQ(check.SpriteName(), sprite);
    }

    // Started and not awaited, since the saving waits for the reader to press the confirming
    // button, which the test does next.
    Scene::StartTask(popup.OnPressOkButton());
    ASSERT_TRUE(RunUntil([] { return Scene::TryFind("ButtonRegist"); }, 10));
    RunSeconds(1);
    Tap(Scene::Find("ButtonRegist"));
    ASSERT_TRUE(RunUntil([] { return ShownMessage() == "Done"; }, 10));
    Press("Yes");
    RunSeconds(1);
    EXPECT_THAT(saved, testing::ElementsAre(std::tuple<std::string, int, int>{"Hi", 1, 0}));
    EXPECT_EQ(service.Calls("/api/profile_edit_api.php").back()["params"]["birthday"].ToInt(), 19900501);
    EXPECT_EQ(UserDao::birthDay, 19900501);
    // Marked on this device as well as on the server: the next checks find tutorial 27 reported
    // once more, although the reader's record already had it as done.
    EXPECT_EQ(Tarnix::TXPermanentData::GetData(PrefsDataKey::PROFILE_BIRTHDAY_FLAG), "True");
    ASSERT_FALSE(service.Calls(KestleConfig::API_TUTORIAL_REGIST).empty());
    const Json marked = service.Calls(KestleConfig::API_TUTORIAL_REGIST).back()["params"];
    EXPECT_EQ(marked["tutorial_id"].ToInt(), 27);
    EXPECT_EQ(marked["display_flag"].ToInt(), 1);

    // Opened again: no rules, and a birthday of another length than eight digits leaves the inputs empty and open.
    UserDao::birthDay = 1990501;
    // The birthday now has seven digits, as if a leading zero had been lost, and can't be cut into
    // year, month and day. The inputs open even though the record says that the registration is
    // done.
    auto& again = CommonPopupManager::ShowPopup<ProfileEditPopup>(KestleConfig::POPUP_PROFILE_EDIT);
    again.ShowPopup("", 0, 0, false);
    RunSeconds(1);
    EXPECT_FALSE(Scene::FindComponent<StoryReviewCheckPopup>());
    const Node& open = again.Find("Form/Scroll/ScrollPanel/Rows/BirthdayRow");
    EXPECT_TRUE(open.Find("BirthdayInput").IsActiveSelf());
    EXPECT_FALSE(open.Find("BirthdayInfo").IsActiveSelf());
    EXPECT_EQ(open.Find<TextInput>("BirthdayInput/Year").Value(), "");
}

// The birthday stays open to editing until the reader's tutorial record says that its registration is done.
TEST_F(PersonalAreaTest, TheBirthdayIsReadOnlyOnlyOnceTheRecordSaysItWasRegistered) {
    Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
    // True means that the tutorial is still to be shown, so the birthday has not been registered
    // as far as the record goes.
    ASSERT_TRUE(UserDao::GetDtoTutoriaDisplay(TutorialType::BirthdayRegistration, 0));
    UserDao::birthDay = 19990412;
    // Marks the first opening as past, so that the profile's rules do not come up over the form.
    Tarnix::TXPermanentData::SetData(PrefsDataKey::PROFILE_FIRST_FLAG, "1");
    // The device says that the birthday was registered while the reader's record says that it was
    // not. The record has to win, or the reader could not correct the date.
    Tarnix::TXPermanentData::SetData(PrefsDataKey::PROFILE_BIRTHDAY_FLAG, "True");
    CommonPopupManager::ShowPopup<ProfileEditPopup>(KestleConfig::POPUP_PROFILE_EDIT).ShowPopup("", 0, 0, false);
    RunSeconds(1);
    // Both parts belong to the row's layout, so it is the active one that is looked for here; a
    // hidden part counts as not found.
    EXPECT_TRUE(Scene::TryFind("BirthdayRow/BirthdayInput"));
    EXPECT_FALSE(Scene::TryFind("BirthdayRow/BirthdayInfo"));
}
