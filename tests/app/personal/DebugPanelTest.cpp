#include "app/core/net/CommonWebRequest.h"
#include "app/data/UserDao.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/debug/DebugPanelRe.h"
#include "app/personal/debug/DebugTools.h"
#include "engine/player/debug/PackageManager.h"
#include "platform/host/LocalNotifications.h"
#include "tests/app/core/CoreTest.h"

class DebugPanelTest : public CoreTest {
protected:
    DebugPanelTest() { RegisterReader(); }
};

// The menu is hidden from an ordinary reader, but a call made by hand must fail too.
TEST_F(DebugPanelTest, TheServiceRefusesDebugActionsToAnOrdinaryReader) {
    for (const int type : {1, 2, 3, 4, 5}) {
        Node::Create("Call").StartTask(CommonWebRequest::Api("/api/debug_button_api.php", {{"debug_type", type}}));
        EXPECT_EQ(ShownMessage(), "This is for debug readers only.") << type;
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    EXPECT_EQ(service.Command("get hearts"), "100");
    EXPECT_EQ(service.Command("get coins"), "1000");
    EXPECT_EQ(service.Command("get pass"), "null");

    const auto status = Await(CommonWebRequest::Api("/api/debug_button_api.php", {{"debug_type", 0}}));
    ASSERT_TRUE(status);
    EXPECT_FALSE((*status)["is_debug"].AsBool());
    EXPECT_FALSE((*status)["gacha_list"].HasValue());
}

// The ten-second test reminder greets the reader by name, with its two gestures and a sparkle as they are.
TEST_F(DebugPanelTest, TheTenSecondReminderGreetsTheReaderByName) {
    LocalNotifications::SetEnabled(true);
    UserDao::firstName = "Mina";
    DebugTools::ReservePush(10);
    ASSERT_TRUE(RunUntil([] { return LocalNotifications::Pending().contains(99); }, 5));
    const LocalNotifications::Reminder& reminder = LocalNotifications::Pending().at(99);
    EXPECT_EQ(reminder.message, "Minaさんへ　10秒ご：ローカルPUSHテスト\U0001F646\U0001F645 ✨");
    EXPECT_EQ(reminder.delayMilliseconds, 10 * 1000);
}

// A pushed story package plays at once, so the engine's listener follows the service's answer, as the menus do.
TEST_F(DebugPanelTest, OnlyADebugReaderMayPushStoryPackages) {
    using ScriptEngine::PackageManager;
    PackageManager listener(0);
    EXPECT_FALSE(Await(DebugTools::IsDebugReader()));
    EXPECT_FALSE(listener.Listen());

    service.Command("set debug true");
    EXPECT_TRUE(Await(DebugTools::IsDebugReader()));
    EXPECT_TRUE(listener.Listen());

    service.Command("set debug false");
    EXPECT_FALSE(Await(DebugTools::IsDebugReader()));
    EXPECT_FALSE(PackageManager::IsAllowed());
}

// A list stands at its place in the menu's body, its buttons 50 apart from 170 down; the gachas come in the order of
// the reply, named by their ids in three digits or more.
TEST_F(DebugPanelTest, TheListsStandAtTheirDesignedPlaceAndTheGachasInTheReplysOrder) {
    service.Command("set debug true");
    Node& menu = Layout::Instantiate("Prefabs/Debug/DebugPanelRe");
    RunSeconds(1);
    Tap(menu.Find("Menu/DebugButton"));
    RunSeconds(1);
    Node& body = menu.Find("Menu/Body");
    Node& main = body.Find("MENULIST");
    EXPECT_EQ(main.TransformTo(body).Map(Vec2()), Vec2(86, -12));
    EXPECT_EQ(main.Find("000").position, Vec2(-86, 170));
    EXPECT_EQ(main.Find("010").position, Vec2(-86, -330));

    service.Command(R"(fail /api/debug_button_api.php patch gacha_list {"30":{"title":"B"},"7":{"title":"A"},)"
                    R"("1234":{"title":"C"}} times 1)");
    Tap(main.Find("003"));
    RunSeconds(1);
    Node& gachas = body.Find("GACHAFULLOPEN");
    EXPECT_EQ(gachas.TransformTo(body).Map(Vec2()), Vec2(86, -12));
    std::vector<std::string> names, titles;
    for (const Node* button : gachas.Children()) {
        if (!button->IsActiveSelf()) continue;
        names.push_back(button->name);
        titles.push_back(button->Find<Label>("Label").Text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"030", "007", "1234"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(gachas.Find("007").position, Vec2(-86, 120));
}

TEST(DebugPanelTextTest, TheUserIdShowsOnlyItsLastFourCharacters) {
    EXPECT_EQ(DebugTools::MaskedUid("ab12cd34"), "****cd34");
    EXPECT_EQ(DebugTools::MaskedUid("abc"), "abc");
    EXPECT_EQ(DebugTools::MaskedUid(""), "");
}

// The older panel's pages lack the footer and sign-in lines and the newer stored values; the renewed menu's have them.
TEST(DebugPanelTextTest, TheOlderPanelsPagesAreShort) {
    struct Case {
        int page;
        const char* line;
    };
    for (const Case& c :
         {Case{DebugTools::SESSION, "FOOTER_GACHA_FREE_FLAG : "}, Case{DebugTools::SESSION, "APPLE_IDENTITY_TOKEN : "},
          Case{DebugTools::PREFS, "FIRST_PURCHASED_NEW_SUBSCRIBE_FLAG : "},
          Case{DebugTools::PREFS, "CHALLENGE_START_DATE : "}}) {
        EXPECT_NE(DebugTools::Page(c.page).find(c.line), std::string::npos) << c.line;
        EXPECT_EQ(DebugTools::Page(c.page, true).find(c.line), std::string::npos) << c.line;
    }
    for (const bool isShort : {false, true}) {
        EXPECT_NE(DebugTools::Page(DebugTools::SESSION, isShort).find("MOVIE_RETURN_SCENE : "), std::string::npos);
        EXPECT_NE(DebugTools::Page(DebugTools::PREFS, isShort).find("PREFS_SAVE_JSON_FILE_REMAKE_FLAG : "),
                  std::string::npos);
    }
}
