/*
 * Checks how the app carries out the messages that a web page sends it. A message is text: a
 * command's name followed by arguments joined with "&". Parse splits it, and Run acts on it for
 * the page that sent it, which is a popup in the first fixture and the event panel in the second.
 * The results are read from SessionData, from the popups that open and from the record of calls to
 * the host. A message that is refused must leave the session as it was.
 */
#include "app/shell/web/WebPageCommands.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/economy/coupon/CouponDetailPopup.h"
#include "app/shell/web/EventWebviewPanel.h"
#include "app/shell/web/WebViewPopup.h"
#include "platform/core/Scene.h"
#include "platform/host/HostRecord.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"
#include "tests/app/data/DataTest.h"

using namespace SessionDataKey;
using testing::ElementsAre;
using testing::Pair;

namespace {

class WebPageCommandsTest : public DataTest {
protected:
    // The last argument is false for a page in a popup; the event panel's fixture passes true.
    void Send(const std::string& message) { WebPageCommands::Run(page, message, false); }

    // GoogleTest builds a new fixture object for each test, so this runs anew and every test has a
    // page of its own. The node holds the component, the fixture only refers to it.
    WebViewPopup& page = []() -> WebViewPopup& {
        Node& node = Node::Create("Page");
        node.Add<Widget>();
        return node.Add<WebViewPopup>();
    }();
};

TEST_F(WebPageCommandsTest, AMessageIsANameAndArgumentsAndOneThatRepeatsAKeyIsNothing) {
    const auto command = WebPageCommands::Parse("DetailPopup&gstory_id=120&buy_route=3=x&loose&=5");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->name, "DetailPopup");
    // The arguments keep the order of the message. A value ends at a second "=", so "3=x" gives
    // "3"; "loose" has no "=" and is dropped, while "=5" stays, under an empty key.
    EXPECT_THAT(command->args, ElementsAre(Pair("gstory_id", "120"), Pair("buy_route", "3"), Pair("", "5")));
    // A repeated key spoils the whole message; neither of its two values is taken.
    EXPECT_FALSE(WebPageCommands::Parse("DetailPopup&gstory_id=1&gstory_id=2"));
}

TEST_F(WebPageCommandsTest, ABadCommandChangesNothingAndAGoodOneActs) {
    // Each is refused for a reason of its own: "12x" is not a number to its end, one path climbs
    // out of its folder and one is absolute, a key comes twice, SceneMove does not lead to
    // TitleScene, and a command's name must match in upper and lower case. Only the repeated key
    // is reported; the other five are dropped silently.
    for (const char* bad : {"StoryPlay&chapter_id=12x&scene_name=TitleScene", "MovieStart&movie_path=../../a.mp4",
                            "MovieStart&movie_path=/etc/a.mp4", "ShopPopup&tab=heart&tab=point",
                            "SceneMove&scene_name=TitleScene", "shoppopup&tab=heart"}) {
        Send(bad);
        EXPECT_EQ(SessionData::Get(WEBVIEW_POPUP_FLAG), 0) << bad;
        EXPECT_EQ(SessionData::Get(STORY_CHAPTER_ID), 0) << bad;
        EXPECT_FALSE(SessionData::Has(SCENE_NAME)) << bad;
        EXPECT_FALSE(SessionData::Has(SHOP_POPUP_TAB)) << bad;
    }
    // A repeated key is a fault of the page, and is reported as one.
    EXPECT_THAT(TakeFailures(), ElementsAre(testing::HasSubstr("twice")));
    Send("MovieStart&movie_path=common/movie/a.mp4");
    EXPECT_EQ(SessionData::Get(WEBVIEW_POPUP_FLAG), 1);
    // A tab that is not known is no error: "else" opens the points, just as "history" does.
    for (const auto& [tab, shown] : {std::pair{"history", ShopPopupTab::POINT},
                                     {"heart", ShopPopupTab::HEART},
                                     {"limit_ticket", ShopPopupTab::UNLIMITED_TICKET},
                                     {"else", ShopPopupTab::POINT}}) {
        Send(std::string("ShopPopup&tab=") + tab);
        EXPECT_EQ(SessionData::Get(SHOP_POPUP_TAB), shown) << tab;
    }
}

// The story page names the web page it came from, whether or not the page gave a purchase route.
// Of the story's keys only the first present one is written, also for a story that the catalogue knows; what the
// catalogue tells is only the story's kind of presentation.
TEST_F(WebPageCommandsTest, AStoryFromAPageWritesOnlyItsFirstKeyAndTakesItsPresentationFromTheCatalogue) {
    MasterDao::mGstoryDao.setList(
        Json::Parse(R"({"5": {"gsid": 5, "geid": 1, "tid": 9, "cid": 0, "st": 6, "sort": 1}})"));
    // The message names gstory_id first, yet scenario_id is the one written: "first" goes by the
    // command's own order of keys. TitleListScene is stored as TitleScene.
    Send("StoryPlay&gstory_id=5&scenario_id=7&chapter_id=3&play_mode=2&scene_name=TitleListScene");
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 7);
    // The chapter was in the message and the title 9 is in the catalogue, but neither may reach
    // the session. The story's id is still used to find its row, whose kind 6 raises the comic
    // flag below.
    for (auto key : {STORY_GSTORY_ID, STORY_CHAPTER_ID, STORY_TITLE_ID})
        EXPECT_FALSE(SessionData::Has(key)) << key.name;
    EXPECT_EQ(SessionData::Get(SCENE_NAME), SceneName::TitleScene);
    EXPECT_EQ(SessionData::Get(WEBVIEW_STORY_START_FLAG), 1);
    EXPECT_TRUE(SessionData::Get(COMIC_STORY_FLAG));
}

TEST_F(WebPageCommandsTest, AStoryPageOpenedFromAPageNamesThatPage) {
    // Set before the command is sent, because the route is put together from the address that the
    // page has at that moment.
    page.webViewUrl = "/webview/news_release.php?tf=7";
    Send("DetailPopup&gstory_id=101");
    EXPECT_THAT(SessionData::Get(EVENT_LOG_STORY_DETAL_ROUTE),
                testing::HasSubstr("WebView&/webview/news_release.php?tf=7"));
    // Without a purchase route in the message the key stays absent; it is not written as an empty
    // value.
    EXPECT_FALSE(SessionData::Has(TAPLOG_BUY_ROUTE));
}

TEST_F(WebPageCommandsTest, APathFromAPageStaysInsideItsFolder) {
    // Two dots inside a longer name are harmless to the path: "a..b" is an ordinary folder, and
    // only a part that is ".." as a whole leads upwards.
    for (const char* inside : {"a.mp3", "bgm/a.mp3", "a..b/c.mp3"})
        EXPECT_TRUE(WebPageCommands::IsInsideFolder(inside));
    // An empty part is refused, be it from a double slash or from one at the end, and so is ".".
    // On Windows a backslash separates folders and "c:" names a drive, so these are refused too.
    for (const char* outside :
         {"", "/a.mp3", "../a.mp3", "bgm/../../a.mp3", "bgm//a.mp3", "./a.mp3", "bgm\\a.mp3", "c:a.mp3", "bgm/"}) {
        EXPECT_FALSE(WebPageCommands::IsInsideFolder(outside)) << outside;
    }
}

TEST_F(WebPageCommandsTest, ALoggedAddressKeepsThePagesValuesAndLosesTheReadersOnes) {
    // Six arguments go, and the two that belong to the page stay in their order, with the part
    // after "#" untouched.
    EXPECT_EQ(WebPageCommands::LoggableUrl("https://own.example/webview/a.php?tf=x&zimvo_uid=u&install_token=t&"
                                           "platform_id=p&appli_version=v&integrate_flag=i&screen=s&ca=7#top"),
              "https://own.example/webview/a.php?tf=x&ca=7#top");
    // When the only argument goes, its question mark goes with it.
    EXPECT_EQ(WebPageCommands::LoggableUrl("/webview/a.php?install_token=t"), "/webview/a.php");
    EXPECT_EQ(WebPageCommands::LoggableUrl("/webview/a.php"), "/webview/a.php");
}

// With no vote event at hand the page still closes, and no vote of an earlier visit is left for the vote screens.
TEST_F(WebPageCommandsTest, AMoveToTheVoteScreensWithoutAVoteEventForgetsTheLastVote) {
    for (const char* scene : {"VoteHomeScene", "VoteRankingScene", "VoteOfficeScene"}) {
        // Set again for each scene, since the command before has already removed both; a later
        // round would otherwise prove nothing.
        SessionData::Set(VOTE_ID, 9);
        SessionData::Set(VOTE_TOP_NAME, std::string("Spring"));
        Send(std::string("SceneMove&scene_name=") + scene);
        EXPECT_FALSE(SessionData::Has(VOTE_ID)) << scene;
        EXPECT_FALSE(SessionData::Has(VOTE_TOP_NAME)) << scene;
    }
}

class EventPanelCommandsTest : public CoreTest {
protected:
    void Send(const std::string& message) { WebPageCommands::Run(panel, message, true); }

    EventWebviewPanel& panel = []() -> EventWebviewPanel& {
        Node& node = Node::Create("Panel");
        node.Add<Widget>();
        return node.Add<EventWebviewPanel>();
    }();
};

TEST_F(EventPanelCommandsTest, OnlyAWebAddressGoesToTheBrowserAndThePageHidesWhileTheQuestionIsOpen) {
    // 1 means that no popup covers the page; it turns to 0 while one is open and the page is
    // hidden.
    SessionData::Set(NO_POPUP_WEBVIW, 1);
    for (const char* other : {"ExternalLink&url=file:///etc/passwd", "ExternalLink&url=javascript:alert(1)",
                              "ExternalLink&url=-a https://x.example", "ExternalLink&url=", "ClosePopup"}) {
        Send(other);
        RunSeconds(0.5);
        EXPECT_EQ(ShownMessage(), "") << other;
        EXPECT_EQ(SessionData::Get(NO_POPUP_WEBVIW), 1) << other;
    }
    // The address has an "&" of its own. It must arrive whole, so everything after "url=" belongs
    // to it and is not split into further arguments.
    Send("ExternalLink&url=https://x.example/a?b=1&c=2");
    RunSeconds(0.5);
    EXPECT_EQ(ShownMessage(), "Go to the web page?");
    EXPECT_EQ(SessionData::Get(NO_POPUP_WEBVIW), 0);
    Press("Yes");
    RunSeconds(0.5);
    EXPECT_EQ(SessionData::Get(NO_POPUP_WEBVIW), 1);
    // Exactly one address in the record, the one agreed to with "Yes": none of those refused above
    // has reached the browser.
    EXPECT_THAT(HostRecord::SubjectsOf("Desktop::OpenUrl"), ElementsAre("https://x.example/a?b=1&c=2"));
}

// The page says the story is told as a chat, whatever the catalogue has for it.
TEST_F(EventPanelCommandsTest, AChatStoryFromAPageIsAChatWhateverTheCatalogueSays) {
    service.Command("set tutorialsDone true");
    RegisterReader();
    Await(MasterDao::Using(false));
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(101);
    ASSERT_TRUE(story);
    // The catalogue has the story as a main story, so the chat flag below can only come from the
    // command.
    ASSERT_EQ(story->storyType, MGstoryDao::TYPE_MAIN);
    Send("ChatStoryPlay&gstory_id=101");
    EXPECT_TRUE(SessionData::Get(CHAT_STORY_FLAG));
    EXPECT_EQ(SessionData::Get(STORY_GSTORY_ID), 101);
}

TEST_F(EventPanelCommandsTest, APopupThatThePageOpensHidesThePanelUntilItCloses) {
    for (const char* opens :
         {"RandomFreePopup&random_free_id=1", "CampaignListPopup&title_id=1", "ShopPopup&tab=heart",
          "CouponPopup&get_item_id=1&coupon_type_id=3", "DetailBundlePopup&bundle_id=1", "ChallengePopup"}) {
        SessionData::Set(NO_POPUP_WEBVIW, 1);
        Send(opens);
        // Read at once, with no frame in between: the panel has to be hidden by the command
        // itself. It comes back only after the popup has closed, for which half a second is given.
        EXPECT_EQ(SessionData::Get(NO_POPUP_WEBVIW), 0) << opens;
        CommonPopupManager::ClosePopup();
        RunSeconds(0.5);
        EXPECT_EQ(SessionData::Get(NO_POPUP_WEBVIW), 1) << opens;
    }
}

// A coupon that a page opens shows in the small form, and a beginner's ticket as a ticket.
TEST_F(EventPanelCommandsTest, ACouponFromAPageShowsSmallUnlessItIsABeginnersTicket) {
    // Types 4 to 6 show as tickets. 3 and 7 lie just outside that range on either side, and 1
    // further below.
    const std::pair<int, int> cases[] = {{3, CouponDetailPopup::MINI},   {4, CouponDetailPopup::TICKET},
                                         {5, CouponDetailPopup::TICKET}, {6, CouponDetailPopup::TICKET},
                                         {7, CouponDetailPopup::MINI},   {1, CouponDetailPopup::MINI}};
    for (const auto& [type, mode] : cases) {
        Send("CouponPopup&get_item_id=1&coupon_type_id=" + std::to_string(type));
        RunFrames(1);
        const auto popup = Scene::FindComponent<CouponDetailPopup>();
        ASSERT_TRUE(popup) << type;
        EXPECT_EQ(popup->Mode(), mode) << type;
        CommonPopupManager::ClosePopup();
        // Destroyed at once, so that the search in the next round cannot come upon this popup
        // instead of the new one.
        popup->GetNode().DestroyNow();
        RunFrames(1);
    }
}

}  // namespace
