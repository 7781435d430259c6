// How the novel lays out the blocks of lines that the engine hands it.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/story/StoryKeys.h"
#include "app/story/novel/NovelController.h"
#include "app/story/novel/NovelDialog.h"
#include "engine/model/Article.h"
#include "engine/player/Player.h"
#include "engine/player/audio/AudioPlayer.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "tests/engine/StageTest.h"

namespace {

using namespace ScriptEngine;

// Builds one node with both the novel's controller and its choice controller, which share one
// list, so rows added through the first can be removed through the second. Tests hand over blocks
// with OnShowNovelBlock, run frames and read the outcome with Rows.
class NovelBlockTest : public StageTest {
protected:
    NovelBlockTest() {
        BuildStage();
        Node& root = Node::Create("Root");
        root.Add<Root>();
        // Both controllers on the node have a field called list, so the attribute is written with
        // the component's name in front to set each of them.
        view = &Layout::Parse(R"(
        <Node component="NovelController,NovelSelectController" NovelController.list="@List"
              NovelSelectController.list="@List">
          <Node name="List" component="NovelDialog" scrollView="@Page/ScrollPanel" childRoot="@Page/ScrollPanel/Rows"
                scrollHint="@Page/ScrollPanel/Hint" title="@Title" background="@Bg" defaultBackground="@DefaultBg"
                columMax="23">
            <Label name="Title"/>
            <Picture name="Bg"/>
            <Node name="DefaultBg"/>
            <ScrollArea name="Page" size="448,600">
              <Grid name="Rows" axis="vertical" cell="440,32"/>
              <Node name="Hint" hidden="true"/>
            </ScrollArea>
          </Node>
        </Node>)",
                              "Novel")
                    .Instantiate(root)
                    .Get<NovelController>();
        // The new components get their first frames before a test hands them a block.
        RunFrames();
    }

    // The line gets its own article text; an empty speaker stands for narration or for speech that
    // is marked only by its brackets.
    Line Text(const std::string& speaker, const std::string& message) {
        Line line(player);
        auto text = std::make_shared<ArticleText>();
        text->Speaker = speaker;
        text->Message = message;
        line.articleText = text;
        return line;
    }

    // Gives the rows in the grid's order as name=text. A blank row has a label with empty text and
    // reads "Empty_2=", while the bare gap before a choice has no label and reads "Empty_8", so
    // the two can be told apart.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        Node& grid = view->Find("List/Page/ScrollPanel/Rows");
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const Node& row = grid.Child(i);
            const Label* label = row.FindBelow<Label>();
            rows.push_back(row.name + (label ? "=" + label->Text() : ""));
        }
        return rows;
    }

    const Player player;
    // Set once by the constructor and not deleted by the fixture.
    NovelController* view = nullptr;
};

// Speech stands between blank rows, one shared by speech lines that follow each other, and none comes before speech
// that directly follows narration at the top of a block; a line of 24 units takes two rows and an empty one none.
// Choices come as rows below a bare gap each and go once one is taken, and the rows are numbered on across blocks.
TEST_F(NovelBlockTest, SpeechBlanksRowNamesAndChoices) {
    SessionData::Set(SessionDataKey::TITLE_NAME, "Moonlit Vows");
    SessionData::Set(SessionDataKey::CHAPTER_NO, 3);
    view->List().ShowTitle();
    EXPECT_EQ(view->Find<Label>("List/Title").Text(), "Moonlit Vows  Episode 3");

    auto selector = std::make_shared<ArticleSelector>();
    selector->Add<ArticleChoice>().Text = "Stay";
    selector->Add<ArticleChoice>().Text = "Go";
    Line choices(player);
    choices.articleSelector = selector;
    int chosen = -1;
    NovelBlockData block;
    block.playStatus = Player::StatusType::Playing;
    // Keeps the index that the controller reports; -1 beforehand shows that nothing was chosen
    // yet.
    block.CallBack_SelectChoice = [&](int index) { chosen = index; };
    // The third line has no speaker, but its brackets make it speech, so it shares blank row 2
    // with Mio's line. The fourth has 24 letters and is cut after 23, leaving "x" for row 6.
    block.Lines = {Text("", "Rain fell."),
                   Text("Mio", "「Hello」"),
                   Text("", "（I wonder）"),
                   Text("", "abcdefghijklmnopqrstuvwx"),
                   Text("", ""),
                   Text("", "End."),
                   choices};
    view->OnShowNovelBlock(block);
    RunFrames();
    // The empty line leaves no trace, not even a number: "x" is row 6 and "End." is row 7.
    EXPECT_THAT(Rows(),
                testing::ElementsAre("line_0=Rain fell.", "line_1=Mio「Hello」", "Empty_2=", "line_3=（I wonder）",
                                     "Empty_4=", "line_5=abcdefghijklmnopqrstuvw", "line_6=x", "line_7=End.", "Empty_8",
                                     "line_9=Stay", "Empty_10", "line_11=Go"));

    // Indices start at 0, so 1 is "Go".
    view->Get<NovelSelectController>().SelectChoice(1);
    RunFrames();
    EXPECT_EQ(chosen, 1);
    NovelBlockData next;
    next.playStatus = Player::StatusType::Playing;
    next.Lines = {Text("Ken", "Bye"), Text("", "Quiet."), Text("Ken", "Hi")};
    view->OnShowNovelBlock(next);
    RunFrames();
    // The choices and their gaps took the numbers 8 to 11 and are gone, but the next block still
    // goes on at 12, so names are not used twice. Unlike Mio's line at the top, Ken's second line
    // gets blank row 16 although narration comes right before it.
    EXPECT_THAT(Rows(), testing::ElementsAre("line_0=Rain fell.", "line_1=Mio「Hello」", "Empty_2=",
                                             "line_3=（I wonder）", "Empty_4=", "line_5=abcdefghijklmnopqrstuvw",
                                             "line_6=x", "line_7=End.", "Empty_12=", "line_13=KenBye",
                                             "Empty_14=", "line_15=Quiet.", "Empty_16=", "line_17=KenHi", "Empty_18="));
}

// The music of a block's sixth line starts without any scrolling, but only in the first block of an empty list.
TEST_F(NovelBlockTest, TheSixthLineOfTheFirstBlockStartsItsMusic) {
    // Music has to be enabled in the configuration, or its absence after the second block would
    // prove nothing.
    Engine().GetConfig()->EnableBgm = Config::Tribool::TRUE;
    // Makes six lines of narration, n0 to n5, with the music on index 5, the sixth.
    const auto lines = [&](const std::string& music) {
        std::vector<Line> block;
        for (int i = 0; i < 6; ++i) block.push_back(Text("", "n" + std::to_string(i)));
        auto sound = std::make_shared<ArticleSound>();
        sound->Name = music;
        block[5].articleBgm = sound;
        return block;
    };
    NovelBlockData first;
    first.playStatus = Player::StatusType::Playing;
    first.Lines = lines("bgm01");
    view->OnShowNovelBlock(first);
    RunFrames();
    // Copying the first block keeps its play status, so the two differ only in the music and in
    // the list no longer being empty.
    NovelBlockData second = first;
    second.Lines = lines("bgm02");
    view->OnShowNovelBlock(second);
    RunFrames();
    TakeErrors();
    // Music that was started has a node of its own name below the player, so looking for the name
    // tells whether it began.
    EXPECT_TRUE(Engine().AudioPlayerBgm->GetNode().TryFind("bgm01"));
    EXPECT_FALSE(Engine().AudioPlayerBgm->GetNode().TryFind("bgm02"));
}

}  // namespace
