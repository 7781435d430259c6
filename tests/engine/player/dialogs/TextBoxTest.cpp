#include "engine/player/dialogs/NEnglishDialog.h"
#include "engine/player/dialogs/Pulse.h"
#include "engine/player/stage/DisplayManager.h"
#include "engine/player/stage/StageTime.h"
#include "platform/data/Text.h"
#include "tests/engine/DialogsTest.h"

namespace ScriptEngine {
namespace {

using testing::ElementsAre;

const std::string kLong =
    "The lanterns had [COLOR #FF8080]burned low by the time he came back, and the whole harbour[/COLOR] seemed [a "
    "sigh] "
    "to be holding its breath with me until morning.";

class TextBoxTest : public DialogsTest {
protected:
    Node& Box() { return ui->Find("Dialogs/TextArea/EnglishDialog"); }
    bool IsReady() { return ui->Find("Dialogs/TextArea/ReadyDialog").IsActive(); }
    void WaitForText() {
        ASSERT_TRUE(RunUntil([this] { return IsReady(); }));
    }

    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (Label* line : Box().Find("Lines").AllBelow<Label>()) {
            if (!line->Text().empty()) lines.push_back(line->Text());
        }
        return lines;
    }
};

TEST_F(TextBoxTest, BreaksBetweenWordsAndCarriesColourWhetherStreamedOrTapped) {
    Script script;
    script.Say(kLong);
    script.Say(kLong);
    Read(script);
    ASSERT_TRUE(RunUntil([this] {
        EXPECT_THAT(Markup::Strip(Text::Join(Lines(), " ")), Not(testing::HasSubstr("[F")));
        return IsReady();
    }));
    const auto streamed = Lines();
    ASSERT_GE(streamed.size(), 3u);
    EXPECT_EQ(Markup::Strip(Text::Join(streamed, " ")), Markup::Strip(NEnglishDialog::ToLabelMarkup(kLong)));
    for (const auto& line : streamed) EXPECT_LE(Box().Find<Label>("Ruler").Measure(line).x, 1000);
    EXPECT_EQ(Markup::Parse(streamed[1]).front().color, Color::Rgb(0xFF8080));
    EXPECT_EQ(Markup::Parse(streamed.back()).back().color, Color::White());
    // The colour in force at the break went into the text where the second line begins; the last tag met stays.
    const auto& dialog = Box().Get<NEnglishDialog>();
    EXPECT_TRUE(streamed[1].starts_with("[FF8080]")) << streamed[1];
    EXPECT_NE(dialog.FullText().find(" " + streamed[1] + " "), std::string::npos) << dialog.FullText();
    EXPECT_EQ(dialog.BbCodeColor(), "[-]");

    TapStage();
    EXPECT_FALSE(IsReady());
    TapStage();
    RunFrames();
    EXPECT_EQ(Lines(), streamed);
}

// A colour within a colour, closed before a break: the next line goes on in the outer colour, as every tag met so far
// begins it, and not only the last, whose "[-]" alone would drop the outer colour too.
TEST_F(TextBoxTest, ALineAfterANestedColourClosedGoesOnInTheOuterColour) {
    Script script;
    script.Say("x");
    Read(script);
    WaitForText();
    const Label& ruler = Box().Find<Label>("Ruler");
    const std::string coloured = "[ff0000]red [00ff00]green[-]";
    std::string prefix;
    while (ruler.Measure(prefix + coloured + " friend").x <= 1000) prefix += "word ";
    ASSERT_LE(ruler.Measure(prefix + coloured).x, 1000);
    auto text = std::make_shared<ArticleText>();
    text->Message = prefix + "[COLOR #ff0000]red [COLOR #00ff00]green[/COLOR] friend[/COLOR]";
    Box().Get<NEnglishDialog>().Show(text);
    WaitForText();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Markup::Strip(lines[1]), "friend");
    EXPECT_EQ(Markup::Parse(lines[1]).front().color, Color::Rgb(0xFF0000));
    EXPECT_EQ(Box().Get<NEnglishDialog>().BbCodeColor(), "[-]");
}

TEST_F(TextBoxTest, ALineBreakStartsALineAndTheLastLineKeepsTheRest) {
    Script script;
    script.Say("One\nTwo\n" + kLong + " The end.");
    Read(script);
    WaitForText();
    // The box for Japanese keeps out of a story in English, and is handed no text.
    const Node& japanese = ui->Find("Dialogs/TextArea/TextDialog");
    EXPECT_FALSE(japanese.IsActiveSelf());
    EXPECT_EQ(japanese.Get<NTextDialog>().LabelName->Text(), "");
    EXPECT_THAT(Lines(), ElementsAre("One", "Two", testing::_, testing::EndsWith("The end.")));
    EXPECT_FALSE(Box().Find<Label>("Lines/Line4").Printed().isCut);
}

TEST_F(TextBoxTest, ActsShapeOnlyTheirOwnText) {
    Script script;
    for (int i = 0; i < 2; ++i) {
        auto& text = *script.Say("Stop!").Search<ArticleText>();
        text.Speaker = "Rowan";
        text.Add<ActTextMotion>().Effect = TextEffectType::BIG;
        text.Add<ActTextMotion>().Effect = TextEffectType::VIBRATION;
        text.Add<ActTextBalloon>().Orientation = BalloonOrientationType::RIGHT;
    }
    script.Say("Quiet.");
    Read(script);
    const Label& second = Box().Find<Label>("Lines/Line2");
    WaitForText();
    TapStage();
    WaitForText();
    EXPECT_EQ(second.fontSize, 54);
    EXPECT_EQ(Box().Find<Sprite>("Board").SpriteName(), "text_box_right");
    EXPECT_TRUE(Box().Find("NamePlate").IsActive());
    EXPECT_NE(Box().Find("Lines").position.x, -250);

    // The shake is the one act that outlives its text: it runs its course under the next line.
    TapStage();
    bool shakes = false;
    for (int frame = 0; frame < 10; ++frame, RunFrames()) shakes |= Box().Find("Lines").position.x != -250;
    EXPECT_TRUE(shakes);
    EXPECT_EQ(second.fontSize, 37);
    EXPECT_EQ(second.GetNode().position.y, -78);
    EXPECT_EQ(Box().Find<Sprite>("Board").SpriteName(), "text_box");
    EXPECT_FALSE(Box().Find("NamePlate").IsActive());
    RunSeconds(2.5);
    EXPECT_EQ(Box().Find("Lines").position.x, -250);
}

TEST_F(TextBoxTest, AChapterCardStandsInForTheBoxInAVerticalStory) {
    Script script;
    script.Say(kLong);
    Read(script, true);
    auto chapter = std::make_shared<ArticleText>();
    chapter->Speaker = "__STORY_CHAPTER__:Chapter 1";
    chapter->Message = "Low Tide";
    auto& box = Box().Get<NEnglishDialog>();
    host.isVertical = false;
    box.Show(chapter);
    EXPECT_FALSE(Box().Find("Chapter").IsActive());

    host.isVertical = true;
    box.Show(chapter);
    EXPECT_TRUE(Box().Find("Chapter").IsActive());
    EXPECT_EQ(Box().Find<Label>("Chapter/ChapterName").Text(), "Chapter 1");
    EXPECT_FALSE(box.SpriteBackground->IsEnabled());

    box.Show(script.sheet->Search<ArticleText>());
    WaitForText();
    EXPECT_FALSE(Box().Find("Chapter").IsActive());
    EXPECT_TRUE(box.SpriteBackground->IsEnabled());
    EXPECT_GE(Lines().size(), 3u);
    for (const auto& line : Lines()) EXPECT_LE(Box().Find<Label>("Ruler").Measure(line).x, 880);
}

TEST_F(TextBoxTest, JapaneseStreamsACharacterAFrameIntoCells) {
    parameters.Set(Config::LANGUAGE_PARAM, "Japanese");
    Script script;
    auto& text = *script.Say("灯りが揺れて、彼が振り返った").Search<ArticleText>();
    auto& red = text.Add<ActTextColor>();
    red.ColorCode = "#FF0000";
    red.From = 1;
    red.To = 500;
    Read(script);
    EXPECT_FALSE(Box().IsActive());

    auto& box = ui->Find<NTextDialog>("Dialogs/TextArea/TextDialog");
    const auto cells = box.GridText->GetNode().AllBelow<Label>();
    box.SetTextOption(75, 5, Color::White());
    box.Show(As<ArticleText>(text.shared_from_this()));
    RunFrames(3);
    EXPECT_EQ(cells[0]->color, Color::White());
    EXPECT_EQ(cells[2]->Text(), "が");
    EXPECT_EQ(cells[2]->color, kRed.WithAlpha(0.5f));
    EXPECT_EQ(cells[3]->Text(), "");

    EXPECT_FALSE(box.ShowFullText());
    RunFrames(4);
    EXPECT_EQ(cells[13]->Text(), "た");
    EXPECT_FALSE(box.ShowFullText());
    RunFrames();
    EXPECT_TRUE(box.ShowFullText());
    EXPECT_TRUE(IsReady());
    // Hiding the box at once leaves the ready mark to the next line, which clears it.
    box.HideSoon();
    EXPECT_TRUE(IsReady());
    box.Show(As<ArticleText>(text.shared_from_this()));
    EXPECT_FALSE(IsReady());
    RunFrames(20);
    ASSERT_TRUE(box.ShowFullText());

    box.Hide();
    RunSeconds(0.5);
    EXPECT_LT(box.GetNode().position.y, -100);
    RunSeconds(0.6);
    EXPECT_FALSE(box.GetNode().IsActive());
}

// Twenty characters at speed 75 and 60 frames a second: one a frame, each at half alpha on its first frame, the text
// reported whole once the pause of five more has been counted. A tap mid-way shows every character from the next frame
// and answers false until the pause is over.
TEST_F(TextBoxTest, JapaneseReportsItsTextWholeOnlyAfterItsPause) {
    parameters.Set(Config::LANGUAGE_PARAM, "Japanese");
    Script script;
    script.Say("-");
    Read(script);
    auto& box = ui->Find<NTextDialog>("Dialogs/TextArea/TextDialog");
    const auto cells = box.GridText->GetNode().AllBelow<Label>();
    int reports = 0;
    box.OnShownFullText.Add([&] { ++reports; });
    Script twenty;
    auto& text = *twenty.Say("ABCDEFGHIJKLMNOPQRST").Search<ArticleText>();
    text.Speaker = "Ren";
    const auto show = [&] { box.Show(As<ArticleText>(text.shared_from_this())); };

    Clock::SetFrameRate(60);
    box.SetTextOption(75, 5, Color::White());
    show();
    RunFrames(1);
    EXPECT_EQ(cells[0]->Text(), "A");
    EXPECT_EQ(cells[0]->color.a, 0.5f);
    EXPECT_EQ(cells[1]->Text(), "");
    RunFrames(19);
    EXPECT_EQ(cells[19]->Text(), "T");
    EXPECT_EQ(cells[18]->color.a, 1);
    RunFrames(4);
    EXPECT_FALSE(box.IsFullTextShown());
    EXPECT_EQ(reports, 0);
    RunFrames(1);
    EXPECT_TRUE(box.IsFullTextShown());
    RunFrames(3);
    EXPECT_EQ(reports, 1);

    show();
    RunFrames(10);
    EXPECT_FALSE(box.ShowFullText());
    RunFrames(1);
    EXPECT_EQ(cells[19]->Text(), "T");
    EXPECT_TRUE(std::ranges::all_of(cells.begin(), cells.begin() + 20, [](Label* cell) { return cell->color.a == 1; }));
    RunFrames(1);
    EXPECT_FALSE(box.ShowFullText()) << "22 of 25 counted";
    RunFrames(3);
    EXPECT_TRUE(box.ShowFullText());

    // At speed 30 a character takes two frames.
    box.SetTextOption(30, 5, Color::White());
    show();
    RunFrames(1);
    EXPECT_EQ(cells[0]->Text(), "");
    RunFrames(1);
    EXPECT_EQ(cells[0]->Text(), "A");
}

// A balloon act gives the box the sprite of its side; a shake swings it by at most 0.04 of the stage's width, four
// times over two seconds, and puts it back where it was.
TEST_F(TextBoxTest, JapaneseTakesItsBalloonAndShakesWithinTheStagesWidth) {
    parameters.Set(Config::LANGUAGE_PARAM, "Japanese");
    Script script;
    script.Say("-");
    Read(script);
    Clock::SetFrameRate(60);
    auto& box = ui->Find<NTextDialog>("Dialogs/TextArea/TextDialog");
    Script lines;
    auto& right = *lines.Say("Look").Search<ArticleText>();
    right.Add<ActTextBalloon>().Orientation = BalloonOrientationType::RIGHT;
    auto& plain = *lines.Say("Again").Search<ArticleText>();
    auto& none = *lines.Say("Once more").Search<ArticleText>();
    none.Add<ActTextBalloon>().Orientation = BalloonOrientationType::NONE;
    for (const auto& [text, sprite] :
         {std::pair{&right, "text_box_right"}, {&none, "text_box"}, {&right, "text_box_right"}, {&plain, "text_box"}}) {
        box.Show(As<ArticleText>(text->shared_from_this()));
        EXPECT_EQ(box.SpriteBackground->SpriteName(), sprite);
    }

    auto& shaking = *lines.Say("Thunder!").Search<ArticleText>();
    shaking.Add<ActTextMotion>().Effect = TextEffectType::VIBRATION;
    box.Show(As<ArticleText>(shaking.shared_from_this()));
    const Vec2 origin = box.GetNode().position;
    const float width = DisplayManager::StageSize().x;
    ASSERT_GT(width, 0);
    for (int frame = 1; frame <= 8; ++frame) {
        RunFrames(1);
        const float elapsed = frame / 60.0f;
        EXPECT_NEAR(box.GetNode().position.x - origin.x, Swing(elapsed / 2) * 0.04f * width, 0.01f * width) << frame;
        EXPECT_EQ(box.GetNode().position.y, origin.y);
    }
    RunSeconds(2);
    EXPECT_EQ(box.GetNode().position, origin);
}

// Colour acts paint the cells from their start up to their end, the later over the earlier, a code that is no colour
// black, and a range past the text's end on to the last cell; the big size takes 15 larger cells a line until a text
// without it. An empty message is whole at once.
TEST_F(TextBoxTest, JapaneseColoursItsCellsAndTakesTheBigSizeForOneText) {
    parameters.Set(Config::LANGUAGE_PARAM, "Japanese");
    Script script;
    script.Say("-");
    Read(script);
    auto& box = ui->Find<NTextDialog>("Dialogs/TextArea/TextDialog");
    const auto cells = box.GridText->GetNode().AllBelow<Label>();
    ASSERT_GE(cells.size(), 22u);
    Script lines;
    auto& text = *lines.Say("ABCDEFGHIJKLMNOPQRST").Search<ArticleText>();
    for (const auto& [code, from, to] : {std::tuple{"#FF0000", 2, 5}, {"#00FF00", 4, 6}, {"#GG0000", 18, 40}}) {
        auto& act = text.Add<ActTextColor>();
        act.ColorCode = code;
        act.From = from;
        act.To = to;
    }
    text.Add<ActTextMotion>().Effect = TextEffectType::BIG;
    text.Add<ActTextMotion>().Effect = TextEffectType::NONE;
    box.Show(As<ArticleText>(text.shared_from_this()));
    const Color plain = cells[0]->color;
    std::vector<std::string> colours;
    for (std::size_t i = 0; i < 22; ++i) {
        const Color color = cells[i]->color.WithAlpha(1);
        colours.push_back(color == plain                      ? "-"
                          : color == *Color::Parse("#FF0000") ? "r"
                          : color == *Color::Parse("#00FF00") ? "g"
                          : color == Color::Black()           ? "b"
                                                              : "?");
    }
    EXPECT_EQ(Text::Join(colours, ""), "--rrgg------------bbbb");
    EXPECT_EQ(cells[0]->fontSize, NTextDialog::FONT_SIZE_BIG);
    EXPECT_EQ(box.GridText->perLine, 15);
    EXPECT_EQ(box.GridText->cell, Vec2(30, 34));

    auto& next = *lines.Say("Plain").Search<ArticleText>();
    box.Show(As<ArticleText>(next.shared_from_this()));
    EXPECT_EQ(cells[0]->fontSize, NTextDialog::FONT_SIZE_DEFAULT);
    EXPECT_EQ(box.GridText->perLine, 23);
    EXPECT_EQ(box.GridText->cell, Vec2(20, 24));

    int reports = 0;
    box.OnShownFullText.Add([&] { ++reports; });
    auto& empty = *lines.Say("").Search<ArticleText>();
    empty.Speaker = "Ren";
    box.Show(As<ArticleText>(empty.shared_from_this()));
    EXPECT_TRUE(box.IsFullTextShown());
    RunFrames(3);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(box.LabelName->Text(), "Ren");
}

// The skip mark pulses between grey and white: 0.75 first, white after nine steps of ten degrees, 0.5 at 270.
TEST_F(TextBoxTest, TheSkipMarkPulsesOnceEveryThirtySixFrames) {
    Widget& mark = Node::Create("Mark").Add<Widget>();
    Pulse pulse(10);
    std::vector<float> greys;
    for (int step = 0; step <= 36; ++step) {
        pulse.Step(mark);
        greys.push_back(mark.color.r);
    }
    EXPECT_FLOAT_EQ(greys[0], 0.75f);
    EXPECT_NEAR(greys[9], 1, 1e-6);
    EXPECT_NEAR(greys[27], 0.5f, 1e-6);
    EXPECT_NEAR(greys[36], 0.75f, 1e-6) << "back at the start";
    EXPECT_EQ(mark.color.a, 1);
}

}  // namespace
// The big size lowers each line by its place from where it stands; the normal size puts each back at its own place.
TEST_F(TextBoxTest, TheBigSizeLowersEachLineFromWhereItStands) {
    Script script;
    script.Say("Quiet.");
    script.Say("Stop!").Search<ArticleText>()->Add<ActTextMotion>().Effect = TextEffectType::BIG;
    script.Say("Quiet again.");
    Read(script);
    WaitForText();
    Node& third = Box().Find("Lines/Line3");
    third.position.y = -200;
    TapStage();
    WaitForText();
    EXPECT_EQ(third.position.y, -202);
    TapStage();
    WaitForText();
    EXPECT_EQ(third.position.y, -103);
}

}  // namespace ScriptEngine
