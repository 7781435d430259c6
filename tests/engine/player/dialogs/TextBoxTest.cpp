#include "engine/player/dialogs/NEnglishDialog.h"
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

    TapStage();
    EXPECT_FALSE(IsReady());
    TapStage();
    RunFrames();
    EXPECT_EQ(Lines(), streamed);
}

TEST_F(TextBoxTest, ALineBreakStartsALineAndTheLastLineKeepsTheRest) {
    Script script;
    script.Say("One\nTwo\n" + kLong + " The end.");
    Read(script);
    WaitForText();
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

}  // namespace
}  // namespace ScriptEngine
