/*
 * Checks the older story form from its bytes to its end on screen: helpers build the binary script
 * token by token, the loader turns it into a model, and the player walks that model. A version has
 * to be set on a loader before it loads, since it decides which byte stands for which element. One
 * sample story serves the tests that read, write back, cut and play, so a change to it reaches all
 * of them. The last test stands apart and checks how labels place Japanese characters and wrap
 * English words.
 */
#include "engine/model/legacy/QGuiLabel.h"
#include "engine/model/legacy/QStoryLoader.h"
#include "engine/model/legacy/QStoryPlayer.h"
#include "platform/core/Task.h"
#include "tests/engine/model/StoryTest.h"
#include "tests/support/TempDir.h"

namespace ScriptEngine::Legacy {
namespace {

using namespace std::string_literals;

// Tokens of version 3.0.
enum {
    // A name without a number is one more than the name before it, so kTexts is 117 and kTextEnd
    // 120. A name put in between shifts those after it up to the next number.
    kGame = 69,
    kGameId,
    kViewName = 75,
    kScenario = 81,
    kScenarioNo,
    kNextNo,
    kSelectB = 85,
    kSelectBPoint = 93,
    kSelectBId = 101,
    kSelectBNext = 109,
    kSelectBegin = 116,
    kTexts,
    kText,
    kTextNo,
    kTextEnd,
    kScroll = 133,
    kTextText = 135
};

std::string Element(int token, const std::string& content) {
    // The token opens the element and a byte 1 closes it, so elements nest by putting one into the
    // content of another.
    return static_cast<char>(token) + content + '\1';
}

std::string Value(int token, const std::string& text) {
    // Byte 3 begins a text and a zero ends it: Value(kGameId, "42") is the bytes 70, 3, '4', '2',
    // 0, 1.
    return Element(token, '\3' + text + '\0');
}

std::string Line(int number, const std::string& text, const std::string& more = "") {
    return Element(kText, Value(kTextNo, std::to_string(number)) + Value(kTextText, text) + more);
}

std::string Package(const std::string& body, const std::string& files = "") {
    std::string script = "\3\1\x11\2xx\xFF" + body;
    // The length stands high byte first, and just its two low bytes are filled in, so a script
    // must stay under 65536 bytes. The longest here has about 60000.
    return "\1\0\0"s + static_cast<char>(script.size() >> 8) + static_cast<char>(script.size()) + script + files;
}

// Behind the script each file has a four-byte length, high byte first, a name filled with zeros to
// ten bytes, and its data. bg.png comes twice, and the first one, "ab", is the one that stays.
const std::string kStory = Package(
    Element(
        kGame,
        Value(kGameId, "42") + Value(kViewName, "Rowan") +
            Element(kScenario, Value(kScenarioNo, "1") + Value(kNextNo, "9") + Value(kSelectBegin, "1") +
                                   Value(kSelectB, "Stay, [USER_FIRST_NAME]") + Value(kSelectBId, "5") +
                                   Value(kSelectBPoint, "3") + Value(kSelectBNext, "2") +
                                   Element(kTexts, Line(1, "[0]Hel\nlo[NEXT][NEXT][31]Rain.", Value(kScroll, "yes")) +
                                                       Line(5, "Good.", Value(kTextEnd, "YES")))) +
            Element(kScenario, Value(kScenarioNo, "2") + Element(kTexts, Line(1, "Fin", Value(kTextEnd, "YES"))))),
    "\0\0\0\2bg.png\0\0\0\0ab\0\0\0\1bg.png\0\0\0\0c"s);

std::shared_ptr<QStory> Load30(const std::string& bytes) {
    QStoryLoader loader;
    loader.SetVersion30();
    return loader.Load(bytes);
}

TEST(OlderForm, ReadsWritesAndReadsAgain) {
    TempDir folder;
    auto first = Load30(kStory);
    ASSERT_TRUE(first);
    QStoryLoader writer;
    writer.SetVersion30();
    writer.Resources = first->Resources;
    // Writing the model into the document answers false, whether or not it was written.
    EXPECT_FALSE(writer.Load(*first));
    EXPECT_EQ(TakeErrors(), "");
    // As the answer is false both times, the log tells the calls apart: the first leaves none, and
    // a second story for the same document is refused with an error. Save still writes the first.
    EXPECT_FALSE(writer.Load(*first));
    EXPECT_THAT(TakeErrors(), HasSubstr("Load(): "));
    ASSERT_TRUE(writer.Save(folder.path / "new/story.dat"));

    for (const auto& story : {first, Load30(Files::Read(folder.path / "new/story.dat"))}) {
        EXPECT_EQ(story->GameId, 42);
        EXPECT_TRUE(story->GameName == std::optional<std::string>()) << "none without a game_name";
        EXPECT_FALSE(story->TextImage) << "never read";
        EXPECT_EQ(story->Resources->at("bg.png").Data, "ab");
        const QStory::Sheet& sheet = story->Sheets.at(1);
        // The line break inside "Hel\nlo" is dropped, and the empty piece between the two [NEXT]
        // marks gives no line.
        EXPECT_THAT(sheet.Texts.at(1).Lines, ElementsAre("[0]Hello", "[31]Rain."));
        EXPECT_EQ(sheet.Texts.at(1).ToScrollString(), "L-R");
        EXPECT_TRUE(sheet.Texts.at(5).IsEnd);
        // The script has a choice B and no A, so B stands at index 0.
        EXPECT_EQ(sheet.Selector->Choices.at(0).Point, 3);
        EXPECT_FALSE(story->Sheets.at(2).Selector);
    }
}

TEST(OlderForm, Version23HasItsOwnTokensAndNoRoot) {
    QStoryLoader loader;
    loader.SetVersion23();
    loader.SetCharset(QStoryLoader::SJIS);
    // An unknown charset is logged and leaves SJIS in force, by which the two bytes below are read
    // as one character.
    loader.SetCharset("runes");
    EXPECT_THAT(TakeErrors(), HasSubstr("QStoryLoader.SetCharset(): "));
    EXPECT_EQ(loader.Xml->Name2Byte("select_a_point"), 90);
    EXPECT_EQ(loader.Xml->Name2Byte("text_text"), 127);
    EXPECT_THAT(loader.Load(Package(Value(kViewName, "\x89\x4A")))->ViewNames, ElementsAre("雨"));
}

// The name of this coroutine is expected in the logged error, so renaming it means changing the
// check too.
TaskOf<bool> LoadWithoutVersion() {
    co_return QStoryLoader().Load(kStory) != nullptr;
}

// Among the broken inputs are a length of 2147483647, a last file one byte short, two roots, 60000
// elements opened and not closed, two texts numbered 1 and a text without a number.
TEST(OlderForm, BrokenPackagesGiveNoStoryAndAnError) {
    for (const std::string& bytes : {
             ""s,
             kStory.substr(0, 40),
             kStory.substr(0, kStory.size() - 1),
             "\1\x7F\xFF\xFF\xFF"s,
             Package("", "\xFF\xFF\xFF\xFFten bytes."),
             Package(Element(kGame, "") + Element(kGame, "")),
             Package(std::string(60000, kGame)),
             Package(Element(kScenario, Element(kTexts, Line(1, "a") + Line(1, "b")))),
             Package(Element(kScenario, Element(kTexts, Element(kText, "")))),
         }) {
        EXPECT_FALSE(Load30(bytes));
        EXPECT_THAT(TakeErrors(), HasSubstr("Load(): "));
    }
    EXPECT_FALSE(QStoryLoader().Load(kStory));
    EXPECT_THAT(TakeErrors(), HasSubstr("Not SET Ormel XML Version"));

    // With what was running then.
    Stepper<bool> loading(LoadWithoutVersion());
    while (loading.Step()) {
    }
    EXPECT_EQ(loading.Result(), false);
    const std::string errors = TakeErrors();
    EXPECT_THAT(errors, HasSubstr("Load(): Not SET Ormel XML Version\ntask "));
    EXPECT_THAT(errors, HasSubstr("LoadWithoutVersion"));
}

TEST(OlderForm, PlaysThroughAChoiceToTheEnd) {
    auto config = std::make_shared<Config>();
    config->UserFirstName = "Ada";
    QStoryPlayer player;
    player.LoadConfig(config);
    player.LoadStory(Load30(kStory));
    ASSERT_TRUE(player.SelectSheet(1));
    EXPECT_THAT(player.History(), ElementsAre("Rowan\nHello\nRain."));

    auto* selector = dynamic_cast<const QStory::Selector*>(player.Next());
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->Choices[0].Text, "Stay, Ada");
    // The menu comes again until a choice is made.
    EXPECT_EQ(player.Next(), selector);
    EXPECT_THROW(player.SwitchChoice(1), std::out_of_range);
    ASSERT_TRUE(player.SwitchChoice(0));
    EXPECT_EQ(player.TextNo(), 5);
    EXPECT_THAT(player.Choiced, ElementsAre(testing::Pair("1", "1")));

    // Text 5 ends the sheet. The choice named sheet 2, and that wins over the 9 which the scenario
    // gives as its own next number.
    player.Next();
    EXPECT_EQ(player.SheetNo, 2);
    EXPECT_FALSE(player.Next());
    EXPECT_EQ(player.Status, PlayerStatus::Finished);

    // This scenario has no number and so becomes sheet 0. Its text lacks the end mark, which makes
    // running out of texts an error and not a finish.
    player.LoadStory(Load30(Package(Element(kScenario, Element(kTexts, Line(1, "No end"))))));
    player.SelectSheet(0);
    EXPECT_FALSE(player.Next());
    EXPECT_EQ(player.Status, PlayerStatus::Error);
}

TEST(OlderForm, LabelsSetJapaneseOnAGridAndWrapEnglishAtSpaces) {
    const ImmediateGui::Style style{.fontSize = 10};
    std::vector<Rect> places;
    for (const auto& cell : QGuiLabel::Arrange({5, 0, 15, 100}, "あいう\r\nえ", style)) places.push_back(cell.place);
    // At font size 10 the cells step 10 across and 12 down. The second begins at 15, left of the
    // edge at 5 + 15 = 20; the third would begin at 25 and wraps. "\r\n" counts as one break.
    EXPECT_THAT(places, ElementsAre(Rect{5, 0, 20, 24}, Rect{15, 0, 20, 24}, Rect{5, 12, 20, 24}, Rect{5, 24, 20, 24}));
    EXPECT_EQ(QGuiLabel::AddNewLine({0, 0, 50, 100}, "one two three fouré", style), "one two\nthree\nfour");

    EXPECT_TRUE(QGuiLabel::CheckOneByteCharacters("plain words"));
    EXPECT_TRUE(QGuiLabel::CheckOneByteCharacters("雨"));
    EXPECT_FALSE(QGuiLabel::CheckOneByteCharacters("plain雨words"));
}

}  // namespace
}  // namespace ScriptEngine::Legacy
