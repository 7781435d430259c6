/*
 * Checks the frame that surrounds the app's scenes: its names, skin, badges, ticket count,
 * tutorial pointers and start-up pages. A test calls OpenHome, which brings up the panel that
 * Frame() reads, then writes the state the frame draws on, such as DAO fields, SessionData, Prefs
 * and the permanent data, and taps a button or lets frames run. The outcome is read back from
 * nodes by their path and from those same stores. They outlive a single step, so a test with
 * several cases sets again what the case before has changed.
 */
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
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
#include "platform/data/Format.h"
#include "platform/io/Prefs.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"
#include "tests/app/home/HomeTest.h"

using namespace Tarnix::TXPermanentData;

namespace {

class HeaderFooterTest : public HomeTest {
protected:
    // Asks for the singleton on each call and keeps no reference, because a test that replaces the
    // scene makes another panel and has to read that one.
    static Node& Frame() { return HeaderFooterPanel::Singleton()->GetNode(); }
    static std::string TextOf(const char* path) { return Frame().Find<Label>(path).PlainText(); }
    // Frames run first, since the badges are brought up to date by the running frame and not by
    // the write that changes their data. Only the node's own switch is read: a dot in the menu
    // counts as shown even while the menu is closed.
    static bool Shows(const char* path) {
        RunFrames();
        return Frame().Find(path).IsActiveSelf();
    }
    // The same button opens and closes the menu, so a second call closes it. The half second lets
    // the slide end; a tap before that is ignored.
    static void OpenMenu() {
        Tap(Frame().Find("Header/MenuButton"));
        RunSeconds(0.5);
    }
    // A hint is due when the reader's list has no record of it. This removes the local record
    // only; the service keeps its own.
    static void SetDue(TutorialType type) {
        std::erase_if(UserDao::tutorialList, [&](const UTutorialDto& hint) { return hint.tutorialId == type; });
    }
};

TEST_F(HeaderFooterTest, ATapDuringASlideIsIgnored) {
    OpenHome();
    // This tap starts the slide and does not wait for it, so the tap inside OpenMenu comes while
    // the menu is still moving. Were both taken, the menu would end up closed.
    Tap(Frame().Find("Header/MenuButton"));
    OpenMenu();
    EXPECT_TRUE(Frame().Get<SlideMenu>().menuIsShowing);
    EXPECT_EQ(Frame().Find("MenuPanel").position, Vec2(-145, 38));
    // The list now stands 300 above its resting height of 38. Closing has to undo the scroll in
    // the position as well as in the clip offset, or the next opening would begin with a displaced
    // list.
    Frame().Find<ScrollView>("MenuPanel").MoveTo({-145, 338});  // far past the list's end
    OpenMenu();
    EXPECT_FALSE(Shows("MenuPanel") || Shows("Mask"));
    EXPECT_EQ(Frame().Find("MenuPanel").position, Vec2(-345, 38));
    EXPECT_EQ(Frame().Find<Panel>("MenuPanel").clipOffset, Vec2(0, 0));
}

TEST_F(HeaderFooterTest, NamesAreEnglishUntilTheirTranslationHasCome) {
    LanguageManager::SetCurrentLanguage(LanguageManager::LanguageCode::de);
    // One failure only: the request made while the home opens gets the 503, and the one that the
    // retry sends goes through.
    service.Command("fail /api/get_translation_api.php http 503 times 1");
    OpenHome();
    EXPECT_EQ(TextOf("Header/SceneNameLabel"), "HOME");
    EXPECT_EQ(TextOf("Footer/BookshelfButton/Label"), "Bookshelf");

    Tap(Scene::Find("LeftButton"));  // Retry
    // The names change in the frame that is already on screen once the reply has come, so the test
    // waits for one label and then expects the others to have changed with it.
    ASSERT_TRUE(RunUntil([] { return TextOf("Header/SceneNameLabel") == "START"; }));
    EXPECT_EQ(TextOf("Footer/BookshelfButton/Label"), "Bücherregal");
    EXPECT_EQ(TextOf("MenuPanel/DiscountSetsButton/Label"), "Pakete");
}

TEST_F(HeaderFooterTest, ASkinColoursTheFrameAndABadOneFallsBack) {
    OpenHome();
    const Widget& icon = Frame().Find<Widget>("Footer/HomeButton/Icon");
    // The first value can be read as a colour and is used as it is; "?" cannot, and gives the
    // theme's gold. The background number 99 is the same in both rounds, so it has no say in the
    // icon's colour.
    for (const auto& [stored, color] : {std::pair{"#ff0000", Color::Rgb(0xFF0000)}, {"?", Theme::GetColor("gold")}}) {
        Prefs::SetString("skin_color", stored);
        Prefs::SetInt("skin_bg_name", 99);
        HeaderFooterPanel::Singleton()->SetColor();
        RunFrames();
        EXPECT_EQ(icon.color, color);
    }
    // Recolouring must not touch which buttons work: the one for the scene the reader is in stays
    // off, the others can still be tapped.
    EXPECT_FALSE(Frame().Find<Button>("Footer/HomeButton").IsEnabled());
    EXPECT_TRUE(Frame().Find<Button>("Footer/TitlesButton").IsEnabled());
}

TEST_F(HeaderFooterTest, TheCountDownGoesOnAcrossScenes) {
    OpenHome();
    // The end stands before the start in this record. From noon on the 7th to 16:10 on the 11th
    // are 4 days, 4 hours and 10 minutes, which the label counts as 100:10:00, in hours beyond 24.
    UserDao::unlimitedTicketInfo = UnlimitedTicketInfoDto{{1, "2027-01-11 16:10:00", "2027-01-07 12:00:00"}};
    HeaderFooterPanel::SetUnlimitedTicket();
    RunSeconds(100.5);
    // The new scene gets a panel of its own, so the time that has passed must be held outside the
    // panel; otherwise the count would begin again at 100:10:00.
    Scene::Replace("MyPageScene", [] { Layout::Instantiate("Prefabs/Common/HeaderFooterPanel", Node::Create("")); });
    RunFrames(3);
    // 100:10:00 less 100.5 seconds is 100:08:19.5, and the label drops the fraction.
    EXPECT_EQ(TextOf("Header/UnlimitedTicketLabel"), "100:08:19");

    // A ticket begun since counts from its own times, not on towards the end of the one before.
    UserDao::unlimitedTicketInfo = UnlimitedTicketInfoDto{{1, "2027-01-08 12:00:10", "2027-01-07 12:00:00"}};
    Scene::Replace("HomeScene", [] { Layout::Instantiate("Prefabs/Common/HeaderFooterPanel", Node::Create("")); });
    RunFrames(3);
    // This ticket lasts 24:00:10. The three frames take a small part of a second, and as fractions
    // are dropped the label already reads one second less.
    EXPECT_EQ(TextOf("Header/UnlimitedTicketLabel"), "24:00:09");
}

// A beginner's ticket that has ended leaves its record behind: an unlimited ticket running now counts its own time,
// and its mark still opens its list.
TEST_F(HeaderFooterTest, AnEndedBeginnersTicketLeavesTheRunningTicketItsCountAndItsList) {
    OpenHome();
    UserDao::usedBeginnerTicketData =
        UsedBeginnerTicketDataDto{{TimedTicketDto::kEnded, "2027-01-07 11:00:00", "2027-01-07 12:00:00"}};
    UserDao::unlimitedTicketInfo = UnlimitedTicketInfoDto{{1, "2027-01-07 14:00:00", "2027-01-07 12:00:00"}};
    HeaderFooterPanel::SetUnlimitedTicket();
    RunSeconds(1.5);
    // Two hours less 1.5 seconds are 1:59:58.5, shown without the fraction. Counting by the ended
    // ticket's record could not give this value.
    EXPECT_EQ(TextOf("Header/UnlimitedTicketLabel"), "01:59:58");
    EXPECT_TRUE(Frame().Find<Button>("Header/UnlimitedTicketLabel/Back").IsEnabled());
}

TEST_F(HeaderFooterTest, BadgesFollowWhatWasSeen) {
    OpenHome();
    HomeDao::campaignLatestDate = "2027-01-05 00:00:00";
    EXPECT_TRUE(Shows("MenuPanel/CampaignButton/Dot"));
    OpenMenu();
    // The tap stores the campaign date as seen. The dot then stays away until the home brings
    // another date, here one a day later.
    Tap(Frame().Find("MenuPanel/CampaignButton"));
    EXPECT_FALSE(Shows("MenuPanel/CampaignButton/Dot"));
    HomeDao::campaignLatestDate = "2027-01-06 00:00:00";
    EXPECT_TRUE(Shows("MenuPanel/CampaignButton/Dot"));

    // The news flag is read as a number, and the notifications of the home have no badge of their own.
    for (const auto& [stored, isNew] :
         {std::pair{"1", true}, {"01", true}, {"0", false}, {"2", false}, {"one", false}}) {
        SetData(PrefsDataKey::FOOTER_INFO_NEWS_POPUP_FLAG, stored);
        // Only the number 1 lights the dot: "01" reads as 1, while "2" is another number and "one"
        // is none at all.
        EXPECT_EQ(Shows("MenuPanel/NewsButton/Dot"), isNew) << stored;
    }
    EXPECT_EQ(Frame().Find("MenuPanel/NoticeButton").TryFind("Dot"), nullptr);

    // Until the surveys were first opened, the badge keeps its state in the layout.
    Frame().Find("MenuPanel/SurveysButton/Dot").SetActive(true);
    // Nothing is stored as seen yet, so even a real date leaves the dot as the line above has set
    // it.
    UserDao::mEnquateDate = "2027-01-01 00:00:00";
    EXPECT_TRUE(Shows("MenuPanel/SurveysButton/Dot"));
    SetData(PrefsDataKey::NEW_DISPLAY_ENQUETE, "seen");
    // The two values are compared as text and need not be dates. "0" differs from "seen" as well,
    // yet lights nothing, so it has to be told apart before the comparison.
    for (const auto& [date, isNew] : {std::pair{"seen", false}, {"other", true}, {"0", false}}) {
        UserDao::mEnquateDate = date;
        EXPECT_EQ(Shows("MenuPanel/SurveysButton/Dot"), isNew) << date;
    }

    // Over the V.I.P. room, a birthday comes before a trial, and that before a free play.
    HomeDao::freeGachaFlag = true;
    SessionData::Set(SessionDataKey::FOOTER_GACHA_FREE_FLAG, true);  // a free play that was not seen yet
    UserDao::userInstallType = 0;
    // A trial counts as new until its own id is stored as the badge flag. Storing "7" below
    // settles this one and lets the free play come through.
    HomeDao::trialId = 7;
    EXPECT_TRUE(Shows("Footer/Trial") && !Shows("Footer/FreePlay"));
    SetData(PrefsDataKey::MYROOM_TRIAL_BADGE_FLAG, "7");
    EXPECT_TRUE(Shows("Footer/FreePlay") && !Shows("Footer/Trial"));
    HomeDao::yourBdMessageFlag = 1;
    SessionData::Set(SessionDataKey::FOOTER_YOUR_BIRTHDAY_MESSAGE_FLAG, true);
    EXPECT_TRUE(Shows("Footer/YourBirthday") && !Shows("Footer/FreePlay"));
    // A balloon of the reader's that is not showing leaves the free play as it was, whatever the other balloon does.
    SessionData::Set(SessionDataKey::FOOTER_YOUR_BIRTHDAY_MESSAGE_FLAG, false);
    // The birthday balloon has just hidden the free play, so it is switched on by hand. What the
    // check asks is that the next frames do not switch it off again.
    Frame().Find("Footer/FreePlay").SetActive(true);
    Frame().Find("Footer/HisBirthday").SetActive(true);
    EXPECT_TRUE(Shows("Footer/FreePlay"));
}

TEST_F(HeaderFooterTest, AWaitingRouletteKeepsTheMissionBadge) {
    OpenHome();
    OpenMenu();
    // The moment is noon in local time, turned into Unix seconds, so that it can be set against
    // the local times of the last play in whatever zone the test runs.
    HomeDao::nowTimeStamp = DateTime(2027, 1, 7, 12).ToUtc().ToUnixSeconds();
    // The badge stays only while a play is left, the flag is not "1" and the last play was on the
    // day before. 23:00 on the 6th qualifies, 01:00 on the 7th does not, and a time that cannot be
    // read counts as no waiting roulette. A flag that was never stored works like "0".
    const struct {
        const char* flag;  // none: never stored
        const char* lastPlay;
        int plays;
        bool stays;
    } cases[] = {{"0", "2027-01-06 23:00", 1, true},
                 {"0", "2027-01-07 01:00", 1, false},
                 {"0", "?", 1, false},
                 {"1", "2027-01-06 23:00", 1, false},
                 {nullptr, "2027-01-06 23:00", 1, true},
                 {nullptr, "2027-01-06 23:00", 0, false}};
    for (const auto& [flag, lastPlay, plays, stays] : cases) {
        SCOPED_TRACE(std::string(flag ? flag : "none") + " " + lastPlay + " " + std::to_string(plays));
        // Without this the fifth case, which wants no flag at all, would still find the "1" of the
        // fourth.
        Delete(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG);
        if (flag) SetData(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG, flag);
        UserDao::rouletteRemainingCount = plays;
        // Raised again for every case, because a tap that finds no waiting roulette clears it.
        SessionData::Set(SessionDataKey::FOOTER_CHALLENGE_BADGE_FLAG, true);
        SetData(PrefsDataKey::REWARD_ROULETTE_DATE, lastPlay);
        // The handler is called directly, so nothing that an earlier case has opened can lie above
        // the button and take the tap.
        Frame().Find<Button>("MenuPanel/ChallengeButton").onTap();
        EXPECT_EQ(Shows("MenuPanel/ChallengeButton/Dot"), stays);
    }
}

// The news panel's bar wears the skin each time it opens: its back arrow keeps the skin's colour in every state.
TEST_F(HeaderFooterTest, TheNewsBarWearsTheSkinAndItsBackArrowKeepsItInEveryState) {
    OpenHome();
    OpenMenu();
    // The skin is stored before the panel opens, as the bar takes its colours at that moment. The
    // number 3 becomes the end of the background picture's name.
    Prefs::SetString("skin_color", "#FF0080");
    Prefs::SetInt("skin_bg_name", 3);
    Frame().Find<Button>("MenuPanel/NewsButton").onTap();
    RunFrames();
    const Node& header = Frame().Find("NewsPanel/Header");
    const Color skin = Color::Rgb(0xFF0080);
    EXPECT_EQ(header.Find<Picture>("Background").texture->name, "Common/header_footer_bg_3");
    EXPECT_EQ(header.Find<Label>("Label").color, skin);
    EXPECT_EQ(header.Find<Widget>("BackArrow/Icon").color, skin);
    auto& arrow = header.Find<Button>("BackArrow");
    using State = Button::State;
    for (const State state : {State::Hover, State::Disabled, State::Pressed, State::Normal}) {
        EXPECT_EQ(arrow.ColorOf(state), skin) << static_cast<int>(state);
    }
    // ColorOf only tells what the button has set down for a state. Disabling it and running frames
    // shows the colour that the icon really gets.
    arrow.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(header.Find<Widget>("BackArrow/Icon").color, skin);
}

TEST_F(HeaderFooterTest, TheNewsOpenInPlaceAndMissionsKeepTheirStart) {
    OpenHome();
    OpenMenu();
    // Moved off its place on purpose, so that the check for 0, 0 proves that opening puts the
    // panel there.
    Frame().Find("NewsPanel").position = Vec2(40, 40);
    Frame().Find<Button>("MenuPanel/NewsButton").onTap();
    EXPECT_EQ(Frame().Find("NewsPanel").position, Vec2(0, 0));

    // A home reply without a start stores the one read before.
    UserDao::rouletteRemainingCount = 0;
    HomeDao::challengeStartDate = "2027-03-01 10:00:00";
    Frame().Find<Button>("MenuPanel/ChallengeButton").onTap();
    const std::string stored = GetData(PrefsDataKey::CHALLENGE_START_DATE);
    // Compared as a point in time, since the text in the store need not be written the way the
    // home sent it.
    EXPECT_EQ(DateTime::TryParse(stored), DateTime(2027, 3, 1, 10));
    // The key is removed so that the next tap has to write it anew. With the home's start empty,
    // the value can then only come from the one remembered earlier.
    Delete(PrefsDataKey::CHALLENGE_START_DATE);
    HomeDao::challengeStartDate = "";
    Frame().Find<Button>("MenuPanel/ChallengeButton").onTap();
    EXPECT_EQ(GetData(PrefsDataKey::CHALLENGE_START_DATE), stored);

    // Outside the home the missions open, and neither the start nor the badge changes.
    Delete(PrefsDataKey::CHALLENGE_START_DATE);
    HomeDao::challengeStartDate = "2027-03-02 10:00:00";
    // The session's scene name is what tells the button that the reader is no longer at home; the
    // frame itself is still the one the home made.
    SessionData::Set(SessionDataKey::SCENE_NAME, SceneName::MyPageScene);
    SessionData::Set(SessionDataKey::FOOTER_CHALLENGE_BADGE_FLAG, true);
    Frame().Find<Button>("MenuPanel/ChallengeButton").onTap();
    EXPECT_FALSE(HasKey(PrefsDataKey::CHALLENGE_START_DATE));
    EXPECT_TRUE(SessionData::Get(SessionDataKey::FOOTER_CHALLENGE_BADGE_FLAG));
}

TEST_F(HeaderFooterTest, PointersComeOneAtATime) {
    OpenHome();
    // "5" makes the beginners' pointer due, and "1" is what the pointer to the current reading
    // needs besides its missing record.
    SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, "5");
    SetData(PrefsDataKey::READING_STORY_FLAG, "1");
    SetDue(TutorialType::FooterVipButton);  // not for this reader, who has no subscription
    SetDue(TutorialType::ReadingStory);
    Frame().Get<HeaderTutorials>().ShowTutorialInfo();
    // The two messages must come in this order, one for each tap. The V.I.P. pointer is due
    // between them but passed over, so its message never has its turn.
    for (const char* path : {"TutorialPanel/BeginnerItemMessageLabel/Label", "TutorialPanel/MessageLabel6/Label"}) {
        EXPECT_TRUE(Frame().Find<Label>(path).GetNode().IsActive()) << path;
        RunSeconds(0.5);
        TapAt({240, 400});
    }
    EXPECT_FALSE(Shows("TutorialPanel"));

    // Asked again with nothing due, the overlay goes.
    SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, "5");
    auto& tutorials = Frame().Get<HeaderTutorials>();
    tutorials.ShowTutorial();
    EXPECT_TRUE(Shows("TutorialPanel"));
    // No tap comes between the two calls: the second one finds the overlay still open and has to
    // close it itself.
    tutorials.ShowTutorial();
    EXPECT_FALSE(Shows("TutorialPanel"));
}

// Each pointer's mask stands where its numbers put it on a screen of 480 by 854, and lights its button there; its
// message alone shows, as it is written.
TEST_F(HeaderFooterTest, EachPointersMaskStandsAtItsPlaceAndLightsItsButton) {
    OpenHome();
    SetData(PrefsDataKey::READING_STORY_FLAG, "1");
    // Each row makes exactly one pointer due. The rows depend on their order: the second gives the
    // reader a pass, and the third takes it away again.
    const struct {
        std::function<void()> due;
        const char* message;
        const char* mask;
        Vec2 place;
        const char* button;
        const char* text;
    } pointers[] = {
        {[] { SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, "5"); },
         "BeginnerItemMessageLabel",
         "HeaderMasks/maskBeginnerItem",
         {135, 400},
         "Header/Balances",
         "[0e1438]Beginners Campaign\nON NOW!"},
        {[] {
             UserDao::subscriptionContinuedMonths = 1;
             SetDue(TutorialType::FooterVipButton);
         },
         "MessageLabel3",
         "FooterMasks/mask",
         {97, -390},
         "Footer/VipButton",
         "[0e1438]This page is \nfor [ce5396]Monthly Access Pass Holders only"},
        {[] {
             UserDao::subscriptionContinuedMonths = 0;
             SetDue(TutorialType::ReadingStory);
         },
         "MessageLabel6",
         "FooterMasks/mask6",
         {96, -390},
         "Footer/BookshelfButton",
         "[0e1438]Access all [ce5396]Current Reading[0e1438] here!"},
    };
    const Node& panel = Frame().Find("TutorialPanel");
    for (const auto& pointer : pointers) {
        pointer.due();
        Frame().Get<HeaderTutorials>().ShowTutorial();
        RunFrames(2);
        const Node& mask = panel.Find(pointer.mask);
        ASSERT_TRUE(mask.IsActive()) << pointer.mask;
        EXPECT_EQ(mask.position, pointer.place) << pointer.mask;
        const Camera& camera = *Camera::For(mask.GetLayer());
        // In pixels from the bottom left.
        EXPECT_EQ(camera.WorldToScreen(mask.WorldPosition()), Vec2(240 + pointer.place.x, 427 + pointer.place.y))
            << pointer.mask;
        // Both rectangles are measured in the frame's own coordinates. If the hole holds two
        // opposite corners of the button, it holds the whole of it.
        const Rect hole = mask.Find<Widget>("Hole").RectIn(Frame());
        const Rect button = Widget::BoundsBelow(Frame().Find(pointer.button), Frame()).value();
        EXPECT_TRUE(hole.Contains({button.x, button.y}) && hole.Contains({button.Right(), button.Top()}))
            << pointer.mask;
        // Every message is checked, not just the expected one, so a message left over from the
        // pointer before is noticed.
        for (const char* message : HeaderTutorials::kMessages) {
            EXPECT_EQ(panel.Find(message).IsActiveSelf(), std::string_view(message) == pointer.message) << message;
        }
        EXPECT_EQ(panel.Find<Label>(std::string(pointer.message) + "/Label").Text(), pointer.text);
        // A point near the middle of the screen, away from all three holes, so the tap lands on
        // the background. With nothing else due it closes the overlay, and the next row starts
        // from a clear one.
        TapAt({240, 400});
        EXPECT_FALSE(mask.IsActiveSelf()) << pointer.mask;
        EXPECT_FALSE(Shows("TutorialPanel")) << pointer.mask;
    }
}

// Each call shows one pointer: the first only records the title list's hint as seen, the beginners' one records
// nothing, and each tap on the background hides what was shown, shows the next and the home's scroll bar. Once the
// start-up pages have all come, a tap opens none. A reader without the pass is never shown its pointer.
TEST_F(HeaderFooterTest, EachTapOnAPointersBackgroundBringsTheNextAndRecordsItAsSeen) {
    OpenHome();
    auto& tutorials = Frame().Get<HeaderTutorials>();
    Node& topLink = Scene::Find("TopLinkButton");
    // Returns the hints registered since the last call. The half second gives the requests time to
    // reach the service, and its list is emptied afterwards so that no hint is counted twice.
    const auto registered = [this] {
        RunSeconds(0.5);
        std::vector<int> ids;
        for (const Json& call : service.Calls(KestleConfig::API_TUTORIAL_REGIST)) {
            EXPECT_EQ(call["params"]["display_flag"].ToInt(), 1);
            EXPECT_EQ(call["params"]["title_id"].ToInt(), 0);
            ids.push_back(call["params"]["tutorial_id"].ToInt());
        }
        service.Command("forget-calls");
        return ids;
    };
    for (const bool isMember : {true, false}) {
        SCOPED_TRACE(isMember);
        // The list holds a page, so when none opens below, that is the work of the raised flag and
        // not of an empty list.
        HomeDao::mStartupPopupDao.emplace().Read(Json::Parse(R"([{"stpid":1,"url":"/a","di":24}])"));
        SessionData::Set(SessionDataKey::STARTUPOPUP_FLAG, true);
        SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, "5");
        SetData(PrefsDataKey::READING_STORY_FLAG, "1");
        for (TutorialType due :
             {TutorialType::FooterTitleListButton, TutorialType::FooterVipButton, TutorialType::ReadingStory}) {
            // The service's record is reset together with the local one. In the second round both
            // would otherwise still know the hints that the first round has registered.
            service.Command(Format("set tutorials.0.{0} 0", static_cast<int>(due)));
            SetDue(due);
        }
        UserDao::subscriptionContinuedMonths = isMember ? 1 : 0;
        // The result is dropped: the call only clears away whatever was registered before the part
        // under test.
        registered();

        tutorials.ShowTutorial();
        EXPECT_FALSE(Shows("TutorialPanel"));
        EXPECT_THAT(registered(), testing::ElementsAre(static_cast<int>(TutorialType::FooterTitleListButton)));
        tutorials.ShowTutorial();
        EXPECT_TRUE(Shows("TutorialPanel/BeginnerItemMessageLabel"));
        EXPECT_EQ(GetData(PrefsDataKey::LIMITED_ITEM_BEGINNER), "0");
        EXPECT_THAT(registered(), testing::IsEmpty());

        std::vector<std::string> shown;
        std::vector<int> seen;
        // A member needs three taps: two bring a further pointer and the last closes the overlay.
        // Without the pass two are enough. The limit keeps an overlay that never closes from
        // holding the test forever.
        for (int tap = 0; tap < 3 && Shows("TutorialPanel"); ++tap) {
            // Hidden by hand before each tap, so that finding it active afterwards is due to that
            // tap.
            topLink.SetActive(false);
            RunSeconds(0.5);
            TapAt({240, 400});
            RunFrames(2);
            EXPECT_TRUE(topLink.IsActiveSelf());
            EXPECT_FALSE(Scene::Single<WebViewPopup>()) << "the start-up pages have all come";
            // The beginners' mask is among those looked for, although it is never expected: it was
            // up before the first tap and must be gone after it.
            for (const char* mask : {"HeaderMasks/maskBeginnerItem", "FooterMasks/mask", "FooterMasks/mask6"}) {
                if (Frame().Find("TutorialPanel").Find(mask).IsActiveSelf()) shown.push_back(mask);
            }
            for (const int id : registered()) seen.push_back(id);
        }
        EXPECT_FALSE(Shows("TutorialPanel"));
        if (isMember) {
            EXPECT_THAT(shown, testing::ElementsAre("FooterMasks/mask", "FooterMasks/mask6"));
            EXPECT_THAT(seen, testing::ElementsAre(static_cast<int>(TutorialType::FooterVipButton),
                                                   static_cast<int>(TutorialType::ReadingStory)));
        } else {
            EXPECT_THAT(shown, testing::ElementsAre("FooterMasks/mask6"));
            EXPECT_THAT(seen, testing::ElementsAre(static_cast<int>(TutorialType::ReadingStory)));
        }
    }
}

// The free banner's step hands the taps back to the overlay's background and puts the overlay and its mask away; a
// tap on the background puts away every pointer's mask, the fourth among them.
TEST_F(HeaderFooterTest, TheFreeBannersStepAndABackgroundTapPutTheirMasksAway) {
    OpenHome();
    Node& panel = Frame().Find("TutorialPanel");
    TapArea& background = panel.Find<TapArea>("Background");
    Node& freeBanner = panel.Find("FooterMasks/mask2");
    // The state of the banner's step is built by hand: the background takes no taps, and the
    // overlay and the banner's mask are up.
    background.SetEnabled(false);
    panel.SetActive(true);
    freeBanner.SetActive(true);
    RunFrames(1);
    Tap(freeBanner.Find("Hole"));
    EXPECT_TRUE(background.IsEnabled());
    EXPECT_FALSE(freeBanner.IsActiveSelf());
    EXPECT_FALSE(Shows("TutorialPanel"));

    const char* masks[] = {"HeaderMasks/maskBeginnerItem", "FooterMasks/mask", "FooterMasks/mask5",
                           "FooterMasks/mask6"};
    panel.SetActive(true);
    // All four masks are up at once, which a single pointer never brings about, so one tap has to
    // clear them all and not just the current one.
    for (const char* mask : masks) panel.Find(mask).SetActive(true);
    RunFrames(1);
    TapAt({240, 400});
    for (const char* mask : masks) EXPECT_FALSE(panel.Find(mask).IsActiveSelf()) << mask;
    EXPECT_FALSE(Shows("TutorialPanel"));
}

TEST_F(HeaderFooterTest, OnlyATapOnTheMarkEndsTheTicketHint) {
    // This is noon on 7 January 2027, UTC. The ticket is taken into use in that same second,
    // before the home opens and loads it, so it is running when the hint is shown.
    service.Command("clock set 1799323200");
    service.Command("set unlimitedTicket.usedAt 1799323200");
    OpenHome();
    SetDue(TutorialType::UseUnlimitedTicketFirstTime);
    Frame().Get<TicketTutorials>().ShowUnlitedTicketTutorial();
    TapAt({240, 400});
    EXPECT_TRUE(Shows("UnlimitedTicketTutorialPanel"));
    // The tap goes to a point of the screen, not to the button's handler, so the mark must really
    // be within reach while the overlay is up.
    TapAt(PointOf(Frame().Find("Header/UnlimitedTicketLabel/Back")));
    EXPECT_FALSE(Shows("UnlimitedTicketTutorialPanel"));
    // The hint's record may follow the tap by some frames, hence the wait.
    EXPECT_TRUE(RunUntil([] { return !UserDao::GetDtoTutoriaDisplay(TutorialType::UseUnlimitedTicketFirstTime); }));
}

// A hint's pointer bobs between the place it is put at and 10 below it.
TEST_F(HeaderFooterTest, AHintsPointerBobsTenBelowItsPlace) {
    service.Command("clock set 1799323200");
    service.Command("set unlimitedTicket.usedAt 1799323200");
    OpenHome();
    SetDue(TutorialType::UseUnlimitedTicketFirstTime);
    Frame().Get<TicketTutorials>().ShowUnlitedTicketTutorial();
    RunFrames(1);
    const Node& pointer = Frame().Find("UnlimitedTicketTutorialPanel/Pointer");
    // Copied after the first frame, when the pointer may already have moved a little; the
    // tolerance of 0.5 below allows for that, and for samples that miss the turning points.
    const Vec2 place = pointer.position;
    float lowest = place.y, highest = place.y;
    // One second in steps of a sixtieth, which has to take in the lowest point of the swing.
    // Sideways the pointer must not move at all.
    for (int frame = 0; frame < 60; ++frame) {
        RunSeconds(1.0 / 60);
        lowest = std::min(lowest, pointer.position.y);
        highest = std::max(highest, pointer.position.y);
        EXPECT_EQ(pointer.position.x, place.x);
    }
    EXPECT_NEAR(highest, place.y, 0.5f);
    EXPECT_NEAR(lowest, place.y - 10, 0.5f);
}

TEST_F(HeaderFooterTest, AStartUpPageWaitsForItsIntervalInRoundedHours) {
    OpenHome();
    HomeDao::mStartupPopupDao.emplace().Read(
        Json::Parse(R"([{"stpid":1,"url":"/a","di":24},{"stpid":2,"url":"/b","di":24}])"));
    // Stamps are Unix seconds kept as text. 23 hours and 1799 seconds are 23.4997 hours and round
    // to 23, so this page waits. One second more makes 23.5, which rounds to 24 and reaches the
    // interval.
    SetData("STARTUP_POPUP_DATA_1", std::to_string(HomeDao::nowTimeStamp - 23 * 3600 - 1799));
    SetData("STARTUP_POPUP_DATA_2", std::to_string(HomeDao::nowTimeStamp - 23 * 3600 - 1800));
    Frame().Get<HeaderTutorials>().OpenPopup();
    EXPECT_EQ(Scene::Single<WebViewPopup>()->webViewUrl, "/b");
    EXPECT_EQ(GetData("STARTUP_POPUP_DATA_2"), std::to_string(HomeDao::nowTimeStamp));
    // Page 2 is the last entry, so the walk through the list is complete as soon as it opens.
    EXPECT_TRUE(SessionData::Get(SessionDataKey::STARTUPOPUP_FLAG));
}

// Half an hour short of a day rounds to the even hour: 23.5 hours are 24 and the page opens, stamped at once; 23.4
// and 22.5 hours are 23 and 22, and those pages wait. Reaching the last entry raises the flag, whether or not it opens.
TEST_F(HeaderFooterTest, TheStartUpPagesFollowOneAnotherAsEachCloses) {
    OpenHome();
    HomeDao::mStartupPopupDao.emplace().Read(Json::Parse(R"([{"stpid":7,"url":"/a","di":24},
        {"stpid":8,"url":"/b","di":24},{"stpid":9,"url":"/c","di":24}])"));
    const int64_t now = HomeDao::nowTimeStamp;
    // 84600, 84240 and 81000 seconds are 23.5, 23.4 and 22.5 hours.
    const std::pair<const char*, int64_t> stamps[] = {{"STARTUP_POPUP_DATA_7", now - 84600},
                                                      {"STARTUP_POPUP_DATA_8", now - 84240},
                                                      {"STARTUP_POPUP_DATA_9", now - 81000}};
    for (const auto& [key, stamp] : stamps) SetData(key, std::to_string(stamp));
    Frame().Get<HeaderTutorials>().OpenPopup();
    ASSERT_TRUE(Scene::Single<WebViewPopup>());
    EXPECT_EQ(Scene::Single<WebViewPopup>()->webViewUrl, "/a");
    EXPECT_EQ(GetData("STARTUP_POPUP_DATA_7"), std::to_string(now));
    // Two entries have not been looked at yet, so the flag stays down while the first page is
    // open.
    EXPECT_FALSE(SessionData::Get(SessionDataKey::STARTUPOPUP_FLAG));
    // Closing the page is what carries the walk on. Both remaining entries are passed over, and a
    // page that waits keeps its old stamp, or its interval would begin anew each time.
    CommonPopupManager::ClosePopup();
    RunSeconds(1);
    EXPECT_FALSE(CommonPopupManager::IsShowingPopup()) << "the other two wait";
    EXPECT_TRUE(SessionData::Get(SessionDataKey::STARTUPOPUP_FLAG));
    EXPECT_EQ(GetData("STARTUP_POPUP_DATA_8"), std::to_string(now - 84240));
    EXPECT_EQ(GetData("STARTUP_POPUP_DATA_9"), std::to_string(now - 81000));
}

// The hours are those of the wall clock: the night the clocks go forward, 23 hours make a day.
TEST_F(HeaderFooterTest, AStartUpPageCountsTheHoursOfTheWallClock) {
    // The zone's rule starts summer time at 01:00 on the last Sunday of March, which in 2026 is
    // the 29th.
    setenv("TZ", "GMT0BST,M3.5.0/1,M10.5.0", 1);
    OpenHome();
    HomeDao::nowTimeStamp = 1774782000;  // 2026-03-29 12:00 summer time
    HomeDao::mStartupPopupDao.emplace().Read(Json::Parse(R"([{"stpid":1,"url":"/a","di":24}])"));
    // 23 hours earlier was noon on the 28th, winter time. The clock on the wall has gone on by 24
    // hours, so the page is due; by elapsed time it would have to wait.
    SetData("STARTUP_POPUP_DATA_1", std::to_string(HomeDao::nowTimeStamp - 23 * 3600));
    Frame().Get<HeaderTutorials>().OpenPopup();
    ASSERT_TRUE(Scene::Single<WebViewPopup>());
    EXPECT_EQ(Scene::Single<WebViewPopup>()->webViewUrl, "/a");
}

}  // namespace

TEST_F(HeaderFooterTest, ASceneNameKeepsToOneLineWhileItStaysReadable) {
    OpenHome();
    Label& label = Frame().Find<Label>("Header/SceneNameLabel");
    // The first two names fit on one line at a size of 15 or more. The third may not shrink below
    // that and takes a second line instead.
    for (const auto& [name, lines] :
         {std::pair{"Profile & Settings", 1}, {"HOME", 1}, {"Letters to Saltwind Bay", 2}}) {
        HeaderFooterPanel::Singleton()->SetSceneName(name);
        EXPECT_EQ(label.Printed().lineCount, lines) << name;
        EXPECT_GE(label.Printed().fontSize, 15) << name;
    }
}
