/*
 * Checks how single lines of a story become items on the page, both in the novel and in the chat.
 * The novel tests parse a small list layout, add a line and read back the labels below its Rows
 * node. The chat tests first decide a message's kind from its marks alone, then add lines to a
 * list and compare where the items stand. Both lists work on a line made from a player, and the
 * chat takes its speaker and message from the line's article text.
 */
#include <gtest/gtest.h>

#include "app/story/chat/ChatDialog.h"
#include "app/story/chat/ChatLine.h"
#include "app/story/novel/NovelDialog.h"
#include "engine/player/Player.h"
#include "platform/data/Text.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "tests/support/SceneTest.h"

class NovelRowsTest : public SceneTest {};

// A row holds the next 23 UTF-16 units of the line, wherever they end, as the script has them: nothing is put in front
// of them, and brackets are not read as colours, which come from the row's own style. A surrogate pair that the count
// would cut in two starts the next row whole.
TEST_F(NovelRowsTest, EachRowHoldsItsPieceOfTheLineAsItStands) {
    Node& root = Node::Create("Root");
    root.Add<Root>();
    NovelDialog& dialog = Layout::Parse(R"(
        <Node component="NovelDialog" scrollView="@Page/ScrollPanel" childRoot="@Page/ScrollPanel/Rows"
              scrollHint="@Page/ScrollPanel/Hint" columMax="23">
          <ScrollArea name="Page" size="448,600">
            <Grid name="Rows" axis="vertical" cell="400,32"/>
            <Node name="Hint" hidden="true"/>
          </ScrollArea>
        </Node>)",
                                        "List")
                              .Instantiate(root)
                              .Get<NovelDialog>();
    // A label made apart from the list gives the colour of the style, so the expected value
    // follows the style if that is changed.
    const Color styled = Layout::Parse(R"(<Label style="novel"/>)", "Styled").Instantiate().Get<Label>().color;

    using Rows = std::vector<std::string>;
    // The garden line breaks inside a word after 23 units, and in the glasshouse line the space
    // after "then" opens the second row instead of being dropped. With 22 letters before it the
    // emoji, two units long, would end at 24, so it moves down and the first row has 22.
    const std::pair<std::string, Rows> cases[] = {
        {"Ren「Wait for me」", {"Ren「Wait for me」"}},
        {"The garden was quiet and the door stood open.", {"The garden was quiet an", "d the door stood open."}},
        {"A glasshouse door, then a long path down.", {"A glasshouse door, then", " a long path down."}},
        {"あいうえおかきくけこさしすせそたちつてとなにぬね", {"あいうえおかきくけこさしすせそたちつてとなにぬ", "ね"}},
        {std::string(22, 'a') + "😀b", {std::string(22, 'a'), "😀b"}},
        {"[ce5396]Red[-] roses", {"[ce5396]Red[-] roses"}},
    };
    const ScriptEngine::Player player;
    for (const auto& [text, rows] : cases) {
        // The rows of the case before must be gone, as every label below Rows is collected further
        // down.
        dialog.Clear();
        RunFrames();
        Node* first = dialog.AddChild(ScriptEngine::Line(player), text);
        ASSERT_TRUE(first) << text;
        Rows shown;
        for (const Label* label : dialog.Find("Page/ScrollPanel/Rows").AllBelow<Label>()) {
            shown.push_back(label->Text());
            EXPECT_FALSE(label->useMarkup) << label->Text();
            EXPECT_EQ(label->color, styled) << label->Text();
        }
        EXPECT_EQ(shown, rows);
        // AddChild returns the node of the first row, also when the line takes several.
        EXPECT_EQ(first->Find<Label>("Label").Text(), rows.front());
    }
}

TEST(ChatLine, TheFirstKindOfMarksDecides) {
    using enum ChatLineKind;
    // Quotes are looked for before round brackets and those before angle ones, so a bracketed line
    // with a quote inside is speech. A pair with nothing in it does not count, nor does a single
    // mark such as the inch sign.
    const std::pair<std::string, ChatLineKind> cases[] = {
        {"\"Hello\"", Speech}, {"(I said \"no\".)", Speech}, {"(Oh <no>.)", InnerVoice},
        {"<cat.png>", Stamp},  {"\"\" () <>", Narration},    {"It is 6\" long.", Narration},
    };
    for (const auto& [message, kind] : cases) EXPECT_EQ(KindOfChatLine(message), kind) << message;
}

class ChatDialogTest : public SceneTest {};

// Each item goes where the one before it ended; narration takes its text's height, and what follows it stands 70 lower.
TEST_F(ChatDialogTest, ItemsHangBelowEachOtherAndKeepTheirDistanceFromNarration) {
    Node& root = Node::Create("Root");
    root.Add<Root>();
    ChatDialog& dialog = Layout::Parse(R"(
        <Node component="ChatDialog" scrollView="@Talk/ScrollPanel" childRoot="@Talk/ScrollPanel/Items">
          <ScrollArea name="Talk" size="480,600"><Node name="Items"/></ScrollArea>
        </Node>)",
                                       "List")
                             .Instantiate(root)
                             .Get<ChatDialog>();
    const ScriptEngine::Player player;
    // An empty speaker with a message free of marks makes narration; Jules with a quoted message
    // makes speech.
    const auto add = [&](std::string speaker, std::string message) -> Node& {
        ScriptEngine::Line line(player);
        line.articleText = std::make_shared<ScriptEngine::ArticleText>();
        line.articleText->Speaker = std::move(speaker);
        line.articleText->Message = std::move(message);
        return dialog.AddLine(line);
    };
    Node& first = add("", "The umbrella is green, enormous and not yours.");
    Node& second = add("", "A phone number is scratched into the handle, and under it a name that has worn away.");
    Node& speech = add("Jules", "\"Is he hurt?\"");
    const float firstHeight = first.Find<Label>("Text").Height(), secondHeight = second.Find<Label>("Text").Height();
    EXPECT_FLOAT_EQ(first.position.y, ChatDialog::COMMENT_INIT_Y);
    EXPECT_FLOAT_EQ(second.position.y, ChatDialog::COMMENT_INIT_Y - firstHeight);
    // The extra 70 comes once, between narration and speech; the second narration follows the
    // first without it. With heights of 20 and 40, speech would stand 20 + 40 + 70 = 130 below the
    // start.
    EXPECT_FLOAT_EQ(speech.position.y, ChatDialog::COMMENT_INIT_Y - firstHeight - secondHeight - 70);
    // Different heights show that the offsets above follow each text's own size and not one fixed
    // row height.
    EXPECT_GT(secondHeight, firstHeight);
}
