/*
 * Opens a title's detail popup against the test service and checks what it shows, what it requests
 * and what it leaves in the session. MakeTitle fills the master data with one title, its layout
 * rows and one character, and this has to happen before Show is called. The popup becomes ready
 * over several frames, so the checks wait for PopupPanel to turn active. After that the recorded
 * service calls, the session's keys and the panel's colours tell which rows and which colour pair
 * were used.
 */
#include "app/story/title/TitleDetailPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "platform/data/Format.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"

namespace {

class TitleDetailPopupTest : public CoreTest {
protected:
    // The reader is registered before the master check is sent, and the check has to succeed
    // before a test body starts.
    TitleDetailPopupTest() {
        RegisterReader();
        EXPECT_TRUE(Await(CommonWebRequest::Api(KestleConfig::API_GET_MASTER_CHECK)));
    }

    /// A title of the sample's first one's character and stories, under another id.
    static void MakeTitle(int titleId) {
        Json title{{"tid", titleId},      {"tscid", 1},       {"name", "Lanterns"}, {"kana", ""},
                   {"img", "t.png"},      {"intro", "i.png"}, {"cptn", ""},         {"release_date", ""},
                   {"domain", "lantern"}, {"dlgrid", 0},      {"common_flag", 0}};
        // Pairs 2 to 4 are alike and differ from pair 1, so a panel that took its colours from any
        // of them would fail the colour checks.
        for (const char* n : {"2", "3", "4"}) {
            title.Set(std::string("bg_color") + n, "#405060").Set(std::string("text_color") + n, "#708090");
        }
        title.Set("bg_color1", "#102030").Set("text_color1", "#A0B0C0");
        MasterDao::mTitleDao.Read(Json::Array({title}));
        const auto row = [&](int type, const char* file) {
            return Json{{"tid", titleId}, {"type", type}, {"name", ""}, {"img", ""}, {"file", file}};
        };
        // Two rows of each type with different files let a test tell the first from the last: type
        // 2 carries a movie path and type 3 a story id.
        MasterDao::mTitlePageDao.Read(Json::Array(
            {row(2, "titles/lantern/movie.mp4"), row(3, "101"), row(2, "titles/lantern/other.mp4"), row(3, "102")}));
        MasterDao::mCharaDao.Read(Json::Array({Json{{"cid", 11},
                                                    {"tid", titleId},
                                                    {"name", "Rowan"},
                                                    {"img", ""},
                                                    {"intro_img1", ""},
                                                    {"intro_img2", ""},
                                                    {"secret", 0}}}));
    }
};

// The first movie row gives the intro and the last prologue row the story shown. One title reads light on dark: its
// panel takes the text colour, and its length, lines and caption the page colour, where every other title has them
// the other way round.
TEST_F(TitleDetailPopupTest, TheLastPrologueRowIsShownAndOneTitleSwapsItsColours) {
    const Color page = *Color::Parse("#102030"), text = *Color::Parse("#A0B0C0");
    for (const int titleId : {TitleDetailPopup::INVERTED_TITLE_ID, 35}) {
        SCOPED_TRACE(titleId);
        const bool isSwapped = titleId == TitleDetailPopup::INVERTED_TITLE_ID;
        MakeTitle(titleId);
        // The popup is opened once per title and the event is read with front(), so the calls of
        // the turn before must be gone by now.
        service.Command("forget-calls");
        const Ref<Node> popup(TitleDetailPopup::Show(titleId).GetNode());
        ASSERT_TRUE(RunUntil([&] { return popup->Find("PopupPanel").IsActiveSelf(); }, 10));
        RunSeconds(1);
        const Json view = service.Calls("/api/event_log_api.php").front()["params"];
        EXPECT_EQ(view["action"].ToString(), "popup_view");
        EXPECT_EQ(view["popup"].ToString(), "TitleDetailPopup");
        EXPECT_EQ(view["params"].ToString(), Format("|title={0}|", titleId));
        // 11 is the cid of the one character that MakeTitle adds, so the stories are asked for by
        // character and not by title id.
        EXPECT_EQ(service.Calls("/api/get_mgstory_by_chara_api.php").back()["params"]["chara_id"].ToInt(), 11);
        EXPECT_EQ(service.Calls("/api/story_detail_api.php").back()["params"]["gstory_id"].ToInt(), 102);
        EXPECT_THAT(SessionData::Get(SessionDataKey::MOVIE_URL), testing::EndsWith(Format("/{0}/movie.mp4", titleId)));

        const Node& panel = popup->Find("PopupPanel/ScrollPanel/Content/InformationPanel");
        EXPECT_EQ(panel.Get<Widget>().color, isSwapped ? text : page);
        for (const char* part : {"Length/EpisodeLabel", "Length/ClockSprite", "Length/TimeLabel", "Length/LineSprite",
                                 "Length/StorySprite"}) {
            EXPECT_EQ(panel.Find("Stack").Find<Widget>(part).color, isSwapped ? page : text) << part;
        }
        // The caption has its colour as markup at the start of its text, so #102030 is looked for
        // as the prefix [102030].
        EXPECT_THAT(panel.Find("Stack").Find<Label>("CaptionLabel").Text(),
                    testing::StartsWith(isSwapped ? "[102030]" : "[A0B0C0]"));
        // The popup is closed and given a second to go before the next turn opens another one.
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
}

// The prologue starts once however often it is tapped; a title without layout rows opens nothing and goes to the
// error message.
TEST_F(TitleDetailPopupTest, ThePrologueStartsOnceAndATitleWithoutRowsShowsNothing) {
    MakeTitle(36);
    const Ref<Node> popup(TitleDetailPopup::Show(36).GetNode());
    ASSERT_TRUE(RunUntil([&] { return popup->Find("PopupPanel").IsActiveSelf(); }, 10));
    RunSeconds(1);
    int stories = 0;
    // Counts the loads of the story scene alone; other scenes add 0.
    Scene::Loaded().Add([&](const std::string& scene) { stories += scene == "StoryScene"; });
    auto& prologue = popup->Find<TapArea>("PopupPanel/ScrollPanel/Content/FirstProloguePanel/Button");
    // Both taps come without a frame between them, so the second arrives before the scene could
    // have changed.
    prologue.onTap();
    prologue.onTap();
    EXPECT_TRUE(RunUntil([&] { return stories > 0; }, 10));
    // The wait above ends at the first load, so a second one needs this extra time to show up in
    // the count.
    RunSeconds(2);
    EXPECT_EQ(stories, 1);
    EXPECT_EQ(SessionData::Get(SessionDataKey::STORY_GSTORY_ID), 102);

    // Reading an empty array takes away the layout rows while the title and its character stay.
    MasterDao::mTitlePageDao.Read(Json::Array());
    const Ref<Node> empty(TitleDetailPopup::Show(36).GetNode());
    EXPECT_EQ(ShownMessage(), "An unexpected error has occurred. Return to the title screen.");
    // Show still hands back a popup in this case; only its panel stays inactive.
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->Find("PopupPanel").IsActiveSelf());
}

}  // namespace
