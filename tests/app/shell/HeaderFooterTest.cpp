#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/shell/frame/HeaderFooterPanel.h"
#include "app/shell/frame/HeaderTutorials.h"
#include "app/shell/frame/SlideMenu.h"
#include "app/shell/frame/TicketTutorials.h"
#include "app/shell/web/WebViewPopup.h"
#include "framework/store/TXPermanentData.h"
#include "platform/io/Prefs.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/app/home/HomeTest.h"

using namespace Tarnix::TXPermanentData;

namespace {

class HeaderFooterTest : public HomeTest {
protected:
    static Node& Frame() { return HeaderFooterPanel::Singleton()->GetNode(); }
    static std::string TextOf(const char* path) { return Frame().Find<Label>(path).PlainText(); }
    static bool Shows(const char* path) {
        RunFrames();
        return Frame().Find(path).IsActiveSelf();
    }
    static void OpenMenu() {
        Tap(Frame().Find("Header/MenuButton"));
        RunSeconds(0.5);
    }
    static void SetDue(TutorialType type) {
        std::erase_if(UserDao::tutorialList, [&](const UTutorialDto& hint) { return hint.tutorialId == type; });
    }
};

TEST_F(HeaderFooterTest, ATapDuringASlideIsIgnored) {
    OpenHome();
    Tap(Frame().Find("Header/MenuButton"));
    OpenMenu();
    EXPECT_TRUE(Frame().Get<SlideMenu>().menuIsShowing);
    EXPECT_EQ(Frame().Find("MenuPanel").position, Vec2(-145, 38));
    OpenMenu();
    EXPECT_FALSE(Shows("MenuPanel") || Shows("Mask"));
    EXPECT_EQ(Frame().Find("MenuPanel").position, Vec2(-345, 38));
}

TEST_F(HeaderFooterTest, NamesAreEnglishUntilTheirTranslationHasCome) {
    LanguageManager::SetCurrentLanguage(LanguageManager::LanguageCode::de);
    service.Command("fail /api/get_translation_api.php http 503 times 1");
    OpenHome();
    EXPECT_EQ(TextOf("Header/SceneNameLabel"), "HOME");
    EXPECT_EQ(TextOf("Footer/BookshelfButton/Label"), "Bookshelf");

    Tap(Scene::Find("LeftButton"));  // Retry
    ASSERT_TRUE(RunUntil([] { return TextOf("Header/SceneNameLabel") == "START"; }));
    EXPECT_EQ(TextOf("Footer/BookshelfButton/Label"), "Bücherregal");
    EXPECT_EQ(TextOf("MenuPanel/DiscountSetsButton/Label"), "Pakete");
}

TEST_F(HeaderFooterTest, ASkinColoursTheFrameAndABadOneFallsBack) {
    OpenHome();
    const Widget& icon = Frame().Find<Widget>("Footer/HomeButton/Icon");
    for (const auto& [stored, color] : {std::pair{"#ff0000", Color::Rgb(0xFF0000)}, {"?", Theme::GetColor("gold")}}) {
        Prefs::SetString("skin_color", stored);
        Prefs::SetInt("skin_bg_name", 99);
        HeaderFooterPanel::Singleton()->SetColor();
        RunFrames();
        EXPECT_EQ(icon.color, color);
    }
    EXPECT_FALSE(Frame().Find<Button>("Footer/HomeButton").IsEnabled());
    EXPECT_TRUE(Frame().Find<Button>("Footer/TitlesButton").IsEnabled());
}

TEST_F(HeaderFooterTest, TheCountDownGoesOnAcrossScenes) {
    OpenHome();
    UserDao::unlimitedTicketInfo = UnlimitedTicketInfoDto{{1, "2027-01-11 16:10:00", "2027-01-07 12:00:00"}};
    HeaderFooterPanel::SetUnlimitedTicket();
    RunSeconds(100.5);
    Scene::Replace("MyPageScene", [] { Layout::Instantiate("Prefabs/Common/HeaderFooterPanel", Node::Create("")); });
    RunFrames(3);
    EXPECT_EQ(TextOf("Header/UnlimitedTicketLabel"), "100:08:19");

    // A ticket begun since counts from its own times, not on towards the end of the one before.
    UserDao::unlimitedTicketInfo = UnlimitedTicketInfoDto{{1, "2027-01-08 12:00:10", "2027-01-07 12:00:00"}};
    Scene::Replace("HomeScene", [] { Layout::Instantiate("Prefabs/Common/HeaderFooterPanel", Node::Create("")); });
    RunFrames(3);
    EXPECT_EQ(TextOf("Header/UnlimitedTicketLabel"), "24:00:09");
}

TEST_F(HeaderFooterTest, BadgesFollowWhatWasSeen) {
    OpenHome();
    HomeDao::campaignLatestDate = "2027-01-05 00:00:00";
    EXPECT_TRUE(Shows("MenuPanel/CampaignButton/Dot"));
    OpenMenu();
    Tap(Frame().Find("MenuPanel/CampaignButton"));
    EXPECT_FALSE(Shows("MenuPanel/CampaignButton/Dot"));
    HomeDao::campaignLatestDate = "2027-01-06 00:00:00";
    EXPECT_TRUE(Shows("MenuPanel/CampaignButton/Dot"));

    // Until the surveys were first opened, the badge keeps its state in the layout.
    Frame().Find("MenuPanel/SurveysButton/Dot").SetActive(true);
    UserDao::mEnquateDate = "2027-01-01 00:00:00";
    EXPECT_TRUE(Shows("MenuPanel/SurveysButton/Dot"));
    SetData(PrefsDataKey::NEW_DISPLAY_ENQUETE, "seen");
    for (const auto& [date, isNew] : {std::pair{"seen", false}, {"other", true}, {"0", false}}) {
        UserDao::mEnquateDate = date;
        EXPECT_EQ(Shows("MenuPanel/SurveysButton/Dot"), isNew) << date;
    }

    // Over the V.I.P. room, a birthday comes before a trial, and that before a free play.
    HomeDao::freeGachaFlag = true;
    SessionData::Set(SessionDataKey::FOOTER_GACHA_FREE_FLAG, true);  // a free play that was not seen yet
    UserDao::userInstallType = 0;
    HomeDao::trialId = 7;
    EXPECT_TRUE(Shows("Footer/Trial") && !Shows("Footer/FreePlay"));
    SetData(PrefsDataKey::MYROOM_TRIAL_BADGE_FLAG, "7");
    EXPECT_TRUE(Shows("Footer/FreePlay") && !Shows("Footer/Trial"));
    HomeDao::yourBdMessageFlag = 1;
    SessionData::Set(SessionDataKey::FOOTER_YOUR_BIRTHDAY_MESSAGE_FLAG, true);
    EXPECT_TRUE(Shows("Footer/YourBirthday") && !Shows("Footer/FreePlay"));
    // A balloon of the reader's that is not showing leaves the free play as it was, whatever the other balloon does.
    SessionData::Set(SessionDataKey::FOOTER_YOUR_BIRTHDAY_MESSAGE_FLAG, false);
    Frame().Find("Footer/FreePlay").SetActive(true);
    Frame().Find("Footer/HisBirthday").SetActive(true);
    EXPECT_TRUE(Shows("Footer/FreePlay"));
}

TEST_F(HeaderFooterTest, AWaitingRouletteKeepsTheMissionBadge) {
    OpenHome();
    OpenMenu();
    HomeDao::nowTimeStamp = DateTime(2027, 1, 7, 12).ToUtc().ToUnixSeconds();
    SetData(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG, "0");
    for (const auto& [lastPlay, stays] :
         {std::pair{"2027-01-06 23:00", true}, {"2027-01-07 01:00", false}, {"?", false}}) {
        UserDao::rouletteRemainingCount = 1;
        SessionData::Set(SessionDataKey::FOOTER_CHALLENGE_BADGE_FLAG, true);
        SetData(PrefsDataKey::REWARD_ROULETTE_DATE, lastPlay);
        Frame().Find<Button>("MenuPanel/ChallengeButton").onTap();
        EXPECT_EQ(Shows("MenuPanel/ChallengeButton/Dot"), stays) << lastPlay;
    }
}

TEST_F(HeaderFooterTest, TheNewsOpenInPlaceAndMissionsKeepTheirStart) {
    OpenHome();
    OpenMenu();
    Frame().Find("NewsPanel").position = Vec2(40, 40);
    Frame().Find<Button>("MenuPanel/NewsButton").onTap();
    EXPECT_EQ(Frame().Find("NewsPanel").position, Vec2(0, 0));

    // A home reply without a start stores the one read before.
    UserDao::rouletteRemainingCount = 0;
    HomeDao::challengeStartDate = "2027-03-01 10:00:00";
    Frame().Find<Button>("MenuPanel/ChallengeButton").onTap();
    const std::string stored = GetData(PrefsDataKey::CHALLENGE_START_DATE);
    EXPECT_EQ(DateTime::TryParse(stored), DateTime(2027, 3, 1, 10));
    Delete(PrefsDataKey::CHALLENGE_START_DATE);
    HomeDao::challengeStartDate = "";
    Frame().Find<Button>("MenuPanel/ChallengeButton").onTap();
    EXPECT_EQ(GetData(PrefsDataKey::CHALLENGE_START_DATE), stored);
}

TEST_F(HeaderFooterTest, PointersComeOneAtATime) {
    OpenHome();
    SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, "5");
    SetData(PrefsDataKey::READING_STORY_FLAG, "1");
    SetDue(TutorialType::FooterVipButton);  // not for this reader, who has no subscription
    SetDue(TutorialType::ReadingStory);
    Frame().Get<HeaderTutorials>().ShowTutorialInfo();
    for (const char* text : {"Beginners Campaign", "Current Reading"}) {
        EXPECT_THAT(TextOf("TutorialPanel/Pointer/Bubble/Label"), testing::HasSubstr(text));
        RunSeconds(0.5);
        TapAt({240, 400});
    }
    EXPECT_FALSE(Shows("TutorialPanel"));

    // Asked again with nothing due, the overlay goes.
    SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, "5");
    auto& tutorials = Frame().Get<HeaderTutorials>();
    tutorials.ShowTutorial();
    EXPECT_TRUE(Shows("TutorialPanel"));
    tutorials.ShowTutorial();
    EXPECT_FALSE(Shows("TutorialPanel"));
}

// The pointer bobs between the place it is put at and 10 below it, from each new place.
TEST_F(HeaderFooterTest, APointerBobsTenBelowEachPlaceItIsPutAt) {
    OpenHome();
    SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, "5");
    SetData(PrefsDataKey::READING_STORY_FLAG, "1");
    SetDue(TutorialType::ReadingStory);
    Frame().Get<HeaderTutorials>().ShowTutorialInfo();
    Node& pointer = Frame().Find("TutorialPanel/Pointer");
    for (int step = 0; step < 2; ++step) {
        const Vec2 place = pointer.position;
        float lowest = place.y, highest = place.y;
        for (int frame = 0; frame < 60; ++frame) {
            RunSeconds(1.0 / 60);
            lowest = std::min(lowest, pointer.position.y);
            highest = std::max(highest, pointer.position.y);
            EXPECT_EQ(pointer.position.x, place.x);
        }
        EXPECT_NEAR(highest, place.y, 0.5f);
        EXPECT_NEAR(lowest, place.y - 10, 0.5f);
        if (step == 0) TapAt({240, 400});
        RunFrames(1);
        EXPECT_NE(pointer.position.y, place.y) << "the next hint stands elsewhere";
    }
}

TEST_F(HeaderFooterTest, OnlyATapOnTheMarkEndsTheTicketHint) {
    service.Command("clock set 1799323200");
    service.Command("set unlimitedTicket.usedAt 1799323200");
    OpenHome();
    SetDue(TutorialType::UseUnlimitedTicketFirstTime);
    Frame().Get<TicketTutorials>().ShowUnlitedTicketTutorial();
    TapAt({240, 400});
    EXPECT_TRUE(Shows("UnlimitedTicketTutorialPanel"));
    TapAt(PointOf(Frame().Find("Header/UnlimitedTicketLabel/Back")));
    EXPECT_FALSE(Shows("UnlimitedTicketTutorialPanel"));
    EXPECT_TRUE(RunUntil([] { return !UserDao::GetDtoTutoriaDisplay(TutorialType::UseUnlimitedTicketFirstTime); }));
}

TEST_F(HeaderFooterTest, AStartUpPageWaitsForItsIntervalInRoundedHours) {
    OpenHome();
    HomeDao::mStartupPopupDao.emplace().Read(
        Json::Parse(R"([{"stpid":1,"url":"/a","di":24},{"stpid":2,"url":"/b","di":24}])"));
    SetData("STARTUP_POPUP_DATA_1", std::to_string(HomeDao::nowTimeStamp - 23 * 3600 - 1799));
    SetData("STARTUP_POPUP_DATA_2", std::to_string(HomeDao::nowTimeStamp - 23 * 3600 - 1800));
    Frame().Get<HeaderTutorials>().OpenPopup();
    EXPECT_EQ(Scene::Single<WebViewPopup>()->webViewUrl, "/b");
    EXPECT_EQ(GetData("STARTUP_POPUP_DATA_2"), std::to_string(HomeDao::nowTimeStamp));
    EXPECT_TRUE(SessionData::Get(SessionDataKey::STARTUPOPUP_FLAG));
}

// The hours are those of the wall clock: the night the clocks go forward, 23 hours make a day.
TEST_F(HeaderFooterTest, AStartUpPageCountsTheHoursOfTheWallClock) {
    setenv("TZ", "GMT0BST,M3.5.0/1,M10.5.0", 1);
    OpenHome();
    HomeDao::nowTimeStamp = 1774782000;  // 2026-03-29 12:00 summer time
    HomeDao::mStartupPopupDao.emplace().Read(Json::Parse(R"([{"stpid":1,"url":"/a","di":24}])"));
    SetData("STARTUP_POPUP_DATA_1", std::to_string(HomeDao::nowTimeStamp - 23 * 3600));
    Frame().Get<HeaderTutorials>().OpenPopup();
    ASSERT_TRUE(Scene::Single<WebViewPopup>());
    EXPECT_EQ(Scene::Single<WebViewPopup>()->webViewUrl, "/a");
}

}  // namespace

TEST_F(HeaderFooterTest, ASceneNameKeepsToOneLineWhileItStaysReadable) {
    OpenHome();
    Label& label = Frame().Find<Label>("Header/SceneNameLabel");
    for (const auto& [name, lines] :
         {std::pair{"Profile & Settings", 1}, {"HOME", 1}, {"Letters to Saltwind Bay", 2}}) {
        HeaderFooterPanel::Singleton()->SetSceneName(name);
        EXPECT_EQ(label.Printed().lineCount, lines) << name;
        EXPECT_GE(label.Printed().fontSize, 15) << name;
    }
}
