// The two title lists: the rows of the search screen's tag panel, and the footer's list by genre.
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/MasterDao.h"
#include "app/discover/titlelist/TitleListController.h"
#include "app/discover/titlelist/TitleListSceneController.h"
#include "platform/host/HostRecord.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "tests/app/discover/SearchTest.h"

using testing::ElementsAre;

namespace {

// Drives the title screens through their scene nodes and the controllers' own handlers, then
// judges them by names, sizes, colours and sprites. The rule for tag rows is tested alone, as a
// static function over a table read into MasterDao. The scene tests open a screen, act, and let
// frames or seconds pass before they read, because the work of a tap runs on after the call.
// Changed tables, service answers and frame callbacks have to be in place before the screen opens.
class TitleListTest : public SearchTest {
protected:
    // Inactive children are skipped, so the result is what the grid shows, in child order, and not
    // every node that it holds.
    static std::vector<std::string> Items() {
        std::vector<std::string> names;
        for (Node* item : Scene::Find("Titles/ScrollPanel/Grid").Children()) {
            if (item->IsActiveSelf()) names.push_back(item->name);
        }
        return names;
    }

    // The tap handler's result has to be started as a task on the controller's node. The second
    // that follows gives it time to refill the grid, so callers can read Items() straight away.
    // The title list must be open, since the controller is reached through its singleton.
    static void ChooseGenre(int id) {
        TitleListController::Singleton()->GetNode().StartTask(TitleListController::Singleton()->OnTapGenre(id));
        RunSeconds(1);
    }
};

TEST(TitleTagRowsTest, RowsHoldFiveTagsOfTwentyFiveCharactersAtMost) {
    // Ids come from the position of a name, counted from 1, and the sort numbers are all equal, so
    // an expected row can be read off the argument list. Each call reads a new table, and the ids
    // start at 1 again.
    const auto rows = [](std::vector<std::string> names) {
        Json table = Json::Array();
        for (int id = 1; const std::string& name : names) table.Add(Json{{"tag", id++}, {"name", name}, {"sort", 0}});
        MasterDao::mTagDao.Read(table);
        return TitleListSceneController::TagRows();
    };
    // A tag counts one more than the length of its name: 11 + 1 = 12, 9 + 1 = 10 and 4 + 1 = 5.
    // The first two make 22 of the 25.
    EXPECT_THAT(rows({"abcdefghijk", "abcdefghi", "abcd"}), ElementsAre(ElementsAre(1, 2), ElementsAre(3)))
        << "12 and 10 characters share a row; 5 more would make 27";
    // Seven tags of two letters need only 7 × 3 = 21 characters, so here it is the limit of five
    // tags that begins the second row.
    EXPECT_THAT(rows({"ab", "ab", "ab", "ab", "ab", "ab", "ab"}),
                ElementsAre(ElementsAre(1, 2, 3, 4, 5), ElementsAre(6, 7)));
    // The short tags before and after the long one fit in no row with it, and they do not join
    // each other across it either, since order is kept.
    EXPECT_THAT(rows({"ab", std::string(40, 'x'), "ab"}), ElementsAre(ElementsAre(1), ElementsAre(2), ElementsAre(3)))
        << "a long tag is cut to 25 and stands alone";
}

// A genre button is named and labelled one frame after it is made; the first genre is chosen once all of them are.
TEST_F(TitleListTest, AGenreButtonTakesItsNameAFrameAfterItIsMade) {
    // The scene is loaded directly instead of through Open, because the moment at which the
    // buttons appear has to be caught; after Open the other tests already find them named and one
    // chosen.
    Layout::LoadScene("TitleListScene");
    const auto buttons = [] {
        // The grid may not exist yet. An empty list stands for that case as well as for a grid
        // without buttons, so the wait below goes on in both.
        Node* grid = Scene::TryFind("Genres/ScrollView/Grid");
        return grid ? grid->Children() : std::vector<Node*>();
    };
    ASSERT_TRUE(RunUntil([&] { return !buttons().empty(); }, 10));
    // The wait ends on the first frame that has a button, so this looks at the whole set before
    // the naming step. Another frame run before it would make the check fail.
    for (const Node* button : buttons()) EXPECT_EQ(button->name, "GenreButtonBase(Clone)");
    RunFrames(1);
    for (const Node* button : buttons()) EXPECT_NE(button->name, "GenreButtonBase(Clone)");
    // The path with 31 in it can be found only because the button has its name by now, yet the
    // genre still looks unselected: naming and choosing are separate steps.
    EXPECT_EQ(Scene::Find("Genres/ScrollView/Grid/31/ButtonSprite").Get<Sprite>().SpriteName(), "genre_unselect");
    RunSeconds(1);
    EXPECT_EQ(Scene::Find("Genres/ScrollView/Grid/31/ButtonSprite").Get<Sprite>().SpriteName(), "genre_select");
}

TEST_F(TitleListTest, EachGenreListsItsTitlesAndAnEmptyOneSaysSo) {
    Open("TitleListScene");
    EXPECT_THAT(Items(), ElementsAre("1", "2", "3", "4", "5", "6")) << "the first genre is all titles";
    EXPECT_EQ(Scene::Find("Titles/ScrollPanel/Grid").Get<Grid>().cell.y, 150);
    EXPECT_EQ(Scene::Find("Genres/ScrollView/Grid/31/ButtonSprite").Get<Sprite>().SpriteName(), "genre_select");
    EXPECT_EQ(Scene::Find("Genres/ScrollView/Grid/1/ButtonSprite/Label").Get<Label>().Text(), "Fantasy");
    // The unselected look's colour is not one of whole bytes: a genre never chosen has it exactly too.
    const Color unselected{0.8773f, 0.2938f, 0.6121f, 1};
    const auto labelColor = [](const char* genre) {
        return Scene::Find("Genres/ScrollView/Grid").Find(genre).Find<Label>("ButtonSprite/Label").color;
    };
    EXPECT_EQ(labelColor("1"), unselected);
    EXPECT_EQ(labelColor("7"), unselected);
    EXPECT_EQ(labelColor("31"), Color::White());

    ChooseGenre(7);
    EXPECT_THAT(Items(), ElementsAre("2", "4", "6"));
    // The same grid goes from a cell height of 150 to 283, so the height has to be set anew with
    // each choice of genre.
    EXPECT_EQ(Scene::Find("Titles/ScrollPanel/Grid").Get<Grid>().cell.y, 283);
    // Choosing 7 must also undo 31, in its sprite as well as its label colour, or two genres would
    // look chosen at once.
    EXPECT_EQ(Scene::Find("Genres/ScrollView/Grid/31/ButtonSprite").Get<Sprite>().SpriteName(), "genre_unselect");
    EXPECT_EQ(labelColor("31"), unselected);
    EXPECT_EQ(labelColor("7"), Color::White());

    ChooseGenre(9);
    EXPECT_THAT(Items(), ElementsAre("ComingSoon"));
    // A second tap on the chosen genre must neither add another ComingSoon item nor take the
    // chosen look away.
    ChooseGenre(9);
    EXPECT_THAT(Items(), ElementsAre("ComingSoon")) << "the chosen genre again";
    EXPECT_EQ(Scene::Find("Genres/ScrollView/Grid/9/ButtonSprite").Get<Sprite>().SpriteName(), "genre_select");
    ChooseGenre(1);
    EXPECT_THAT(Items(), ElementsAre("1"));
}

TEST_F(TitleListTest, TheBalloonBehindTheOpenTagListIsAsHighAsTheList) {
    Open("SearchTop");
    Ref<TitleListSceneController> titles = TitleListSceneController::Singleton();
    ASSERT_TRUE(titles);
    titles->OnTagListShowButton();
    RunFrames(2);
    const Node& tagBase = Scene::Find("TagPanel/TagBase");
    const int rows = tagBase.Find("TagListGrid").ChildCount();
    // Without this check an empty list would pass, as both heights could be 0 = 0 × 40.
    ASSERT_GT(rows, 0);
    EXPECT_EQ(tagBase.Get<Widget>().Size().y, rows * 40);
    EXPECT_EQ(Scene::Find("TagPanel/FukidashiPanel/Sprite2").Get<Widget>().Size().y, rows * 40);
    // The handler is a toggle: the same call that opened the list closes it, after which the
    // balloon can no longer be found.
    titles->OnTagListShowButton();
    RunFrames(1);
    EXPECT_EQ(Scene::TryFind("TagPanel/FukidashiPanel"), nullptr);
}

// A title without a prologue keeps its prologue button, which then does nothing.
TEST_F(TitleListTest, APrologueButtonWithoutAPrologueDoesNothing) {
    // The pages are emptied before the screen opens, so title 1 has none to lead to when its
    // button is tapped.
    MasterDao::mTitlePageDao.Read(Json::Array());
    Open("SearchTop");
    Node* prologue = Scene::TryFind("Grid/1/PrologueButton");
    ASSERT_TRUE(prologue);
    Tap(*prologue);
    RunSeconds(1);
    EXPECT_TRUE(Scene::TryFind("Grid/1/PrologueButton")) << "still on the search screen";
}

// An open caption makes its title 160 taller and pushes the titles that follow down; a search keeps it open, with its
// room. The tag panel stands a row of a closed title (115 and the gap of 8) lower for each thing the grid lays out,
// counted from the grid's top, and a caption does not move it.
TEST_F(TitleListTest, AnOpenCaptionPushesTheTitlesDownAndStaysOpenThroughASearchAndTheTagPanelCountsRows) {
    Open("SearchTop");
    Ref<TitleListSceneController> titles = TitleListSceneController::Singleton();
    ASSERT_TRUE(titles);
    // These references are used until the end of the test, so the caption and the search must keep
    // the title nodes and not build new ones.
    Node& first = Scene::Find("Grid/1");
    Node& second = Scene::Find("Grid/2");
    const Node& grid = Scene::Find("Titles/ScrollPanel/Grid");
    Node& panel = Scene::Find("TagPanel");
    // Places grow upwards, so the panel's is taken from the grid's. A panel 738 below the grid's
    // top gives 738 / 123 = 6 rows.
    const auto rowsAbove = [&] { return (grid.position.y - panel.position.y) / 123; };
    const float secondY = second.position.y;
    EXPECT_FLOAT_EQ(rowsAbove(), static_cast<float>(Items().size()));
    titles->OnTapCaptionButton(first);
    RunFrames(1);
    EXPECT_TRUE(first.Find("CaptionBg").IsActiveSelf());
    EXPECT_FLOAT_EQ(second.position.y, secondY - 160);
    // Had the caption's 160 moved the panel too, the count would have risen by 160 / 123, about
    // 1.3 rows.
    EXPECT_FLOAT_EQ(rowsAbove(), static_cast<float>(Items().size()));

    // The word is the name of the first title in the table, which is meant to keep that title
    // among the results.
    Scene::Find("TagPanel/SearchBoxLabel")
        .Get<TextInput>()
        .SetValue(MasterDao::mTitleDao.GetDtoList().front()->name.value_or(""));
    titles->OnTitleSearchButton();
    RunFrames(1);
    EXPECT_TRUE(first.Find("CaptionBg").IsActiveSelf());
    EXPECT_FALSE(first.Find("CaptionButton/OpenArrow").IsActiveSelf());
    // Items() is asked again because the search may change how many things the grid lays out, and
    // the panel follows that number.
    EXPECT_FLOAT_EQ(rowsAbove(), static_cast<float>(Items().size()));
}

// The scene names itself in the header, marks the footer's Titles button, and logs its view and its analytics event.
TEST_F(TitleListTest, TheSceneWakesAsTheTitlesOfTheFooterAndLogsItsView) {
    std::vector<std::pair<std::string, SelectedFooterButtonType>> woken;
    // The frame is a copy, so the wrapped callback takes effect only with SetFrame. The callback
    // it replaces is kept in shell and still called, so the screen wakes as usual while the calls
    // are recorded.
    CommonSceneManager::Frame frame = CommonSceneManager::GetFrame();
    frame.awake = [&woken, shell = frame.awake](const std::string& title, SelectedFooterButtonType selected) {
        woken.emplace_back(title, selected);
        if (shell) shell(title, selected);
    };
    CommonSceneManager::SetFrame(frame);
    // Calls made before this point are dropped, so that the one view counted below belongs to this
    // scene.
    service.Command("forget-calls");
    Open("TitleListScene");
    EXPECT_THAT(woken, ElementsAre(std::pair<std::string, SelectedFooterButtonType>("Titles",
                                                                                    SelectedFooterButtonType::TITLES)));
    EXPECT_TRUE(Scene::Find("Footer/TitlesButton/Selected").IsActiveSelf());
    EXPECT_THAT(HostRecord::SubjectsOf("Analytics::LogEvent"), testing::Contains("scene_TitleListScene"));
    const auto views = service.Calls("/api/event_log_api.php");
    ASSERT_EQ(views.size(), 1u);
    const Json& view = views.front()["params"];
    EXPECT_EQ(view["action"].ToString(), "screen_view");
    EXPECT_EQ(view["screen"].ToString(), "TitleListScene");
    for (const char* empty : {"popup", "button", "params"}) EXPECT_EQ(view[empty].ToString(), "") << empty;
}

TEST_F(TitleListTest, ManyGenresTakeLowerRows) {
    Json tags = Json::Array();
    for (int id = 1; id <= 13; ++id) tags.Add(Json{{"m_search_tag_id", id}, {"name", "#g"}, {"search_keyword", "G"}});
    // The patch puts the thirteen tags into the service's answer and must be set before the scene
    // asks for them.
    service.Command("fail /api/get_search_tags_api.php patch tags " + tags.Dump());
    Open("TitleListScene");
    EXPECT_EQ(Scene::Find("Genres/ScrollView/Grid").Get<Grid>().cell.y, 55);
}

}  // namespace
