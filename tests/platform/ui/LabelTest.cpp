/*
 * Checks labels from markup to pixels: how tags are parsed or kept literal, how text is measured,
 * wrapped and cut, and what colours reach the screen. Most tests change one label's fields and
 * read its size or printed result straight away, without running a frame, so those must follow
 * each change at once. Tests of drawing sample points relative to the centre of the stage.
 */
#include "platform/ui/Label.h"

#include "platform/draw/TypedText.h"
#include "tests/support/PixelTest.h"

namespace {

constexpr const char* kSentence = "She left the lantern burning in the window all night";

class LabelTest : public PixelTest {
protected:
    Label& label = Put<Label>(stage);
};

TEST_F(LabelTest, MarkupNestsAndOtherBracketsAreLiteral) {
    // Closing tags with nothing to close vanish, and tags left open do no harm. Brackets count as
    // tags only with known content: five digits or letters beyond f stay as text.
    const std::pair<const char*, const char*> cases[] = {
        {"[ff0000]a[00ff0080]b[-][-][-]c", "abc"},
        {"[b][i]open [u][s]ended[/b]", "open ended"},
        {"[Sale] [12345] [gggggg] [] [/] [", "[Sale] [12345] [gggggg] [] [/] ["},
        {"[[b]1]", "[1]"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Markup::Strip(text), plain);

    // Colour and weight close separately: [-] returns from blue to red but leaves bold on until
    // [/b].
    const std::vector<TextRun> runs = Markup::Parse("[ff0000][b]a[0000ff]b[-][/b]c");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[1].color == kBlue && runs[1].isBold);
    EXPECT_TRUE(runs[2].color == kRed && !runs[2].isBold);
}

// What a reader typed is shown as typed: no tag styles it, and no control of direction turns it around.
TEST_F(LabelTest, ATypedTextShowsItsMarkupAndCannotTurnItselfAround) {
    label.useMarkup = false;
    // Draws the text and samples a 121 by 5 grid of pixels about the centre, so two texts that
    // look alike give equal lists.
    const auto row = [&](const std::string& text) {
        label.SetText(text);
        const TexturePtr screen = Renderer::Capture();
        std::vector<Color> pixels;
        for (int y = -6; y <= 6; y += 3) {
            for (int x = -60; x <= 60; ++x)
                pixels.push_back(screen->GetPixel(screen->Width() / 2 + x, screen->Height() / 2 + y));
        }
        return pixels;
    };
    // Overrides, embeddings and isolates, closed or left open, are dropped from the text, not just
    // ignored in drawing.
    const std::pair<const char*, const char*> cases[] = {
        {"\u202EEVIL RTL", "EVIL RTL"},
        {"EV\u202EIL\u202C RTL", "EVIL RTL"},
        {"\u202BEVIL\u202C \u2067RTL\u2069", "EVIL RTL"},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(row(typed), row(shown)) << shown;
        // Needed again, since comparing the rows also put the shown text in the label.
        label.SetText(typed);
        EXPECT_EQ(label.PlainText(), shown);
    }
    label.SetText("[ff0000][b]Red[/b][-]");
    EXPECT_EQ(label.PlainText(), "[ff0000][b]Red[/b][-]");

    // Within marked-up text, such as a name in a sentence, it opens no tag either.
    label.useMarkup = true;
    for (const char* typed : {"[ff0000]Red", "[b]Bold[/b]", "[-]", "[u][s]x"}) {
        label.SetText("[b]Name:[/b] " + Markup::Literal(typed));
        // Compared with what Literal returns, not with what was typed: Literal has to alter a tag
        // to disarm it, and that change survives Strip.
        EXPECT_EQ(Markup::Strip(label.Text()), "Name: " + Markup::Literal(typed));
        EXPECT_EQ(Markup::Parse(label.Text()).size(), 2u) << typed;
    }
}

TEST_F(LabelTest, SizeIsRightAtOnce) {
    label.SetText("[ff0000]Hello[-]");
    const Vec2 word = label.Size();
    EXPECT_EQ(word, label.Measure("Hello"));
    EXPECT_EQ(word.y, 20);
    label.fontSize = 32;
    EXPECT_NEAR(label.Width(), 2 * word.x, 2);
    label.useMarkup = false;
    // With markup off the tags are measured as text too, on top of the doubled font size.
    EXPECT_GT(label.Width(), 4 * word.x);
    EXPECT_EQ(label.PlainText(), label.Text());

    label.SetText("a\nb");
    label.lineSpacing = 5;
    // Two lines of 40 and one spacing of 5. An empty text keeps the height of one line.
    EXPECT_EQ(label.Height(), 85);
    label.SetText("");
    EXPECT_EQ(label.Size(), Vec2(0, 40));
}

TEST_F(LabelTest, EachOverflowKeepsTheTextInside) {
    label.SetText(kSentence);
    label.SetSize(160, 40);
    using enum Label::Overflow;
    // The room holds two lines of 20 and the sentence needs three: it is set smaller, cut, or
    // given a height of 60.
    for (const Label::Overflow overflow : {Shrink, Clamp, Ellipsis, GrowHeight}) {
        SCOPED_TRACE(static_cast<int>(overflow));
        label.overflow = overflow;
        EXPECT_LE(label.Printed().size.x, 160);
        EXPECT_EQ(label.Printed().fontSize < 16, overflow == Shrink);
        EXPECT_EQ(label.Printed().isCut, overflow == Clamp || overflow == Ellipsis);
        EXPECT_EQ(label.Size(), Vec2(160, overflow == GrowHeight ? 60 : 40));
    }
    label.maxLines = 1;
    EXPECT_EQ(label.Height(), 20);

    // Grow ignores the size set above, and a maxLines of 0 means no limit, so the sentence runs on
    // one line until maxWidth wraps it.
    label.overflow = Grow;
    label.maxLines = 0;
    EXPECT_EQ(label.Size(), label.Measure(kSentence));
    label.maxWidth = 300;
    EXPECT_EQ(label.Printed().lineCount, 2);
}

TEST_F(LabelTest, OddTextsAreCutInAnyRoom) {
    label.overflow = Label::Overflow::Ellipsis;
    // Blank lines, joined emoji, tags without text, invalid UTF-8 and text without spaces, in room
    // smaller than a glyph or a line: one line must always remain.
    for (const char* text : {"\n\n\n", "✨👩‍❤️‍👨✨✨✨✨✨", "[b]", "a\n[ff0000]\nb",
                             "\xFF\xFE broken bytes", "恋の物語が今はじまる"}) {
        for (const int width : {1, 30}) {
            label.SetSize(width, 1);
            label.SetText(text);
            EXPECT_EQ(label.Printed().lineCount, 1) << text;
        }
    }
}

TEST_F(LabelTest, TagsMultiplyTheColourAndAlignmentPlacesTheText) {
    label.fontSize = 60;
    label.color = {1, 1, 0, 1};
    label.SetSize(400, 100);
    label.SetText("[00ffff]■[-]■");
    // Two equal squares, centred, so each one's middle is half a glyph from the centre. Yellow
    // times the tag's cyan leaves green.
    const int glyph = static_cast<int>(label.Printed().size.x / 2);
    EXPECT_THAT(At(-glyph / 2, 0), LooksLike(kGreen));
    EXPECT_THAT(At(glyph / 2, 0), LooksLike(label.color));

    label.align = TextAlign::Right;
    label.effect = TextEffect::Shadow;
    label.effectColor = kBlue;
    label.effectDistance = {0, 70};
    EXPECT_THAT(At(200 - glyph / 2, 0), LooksLike(label.color));
    // A positive vertical distance moves the shadow down, and 70 is enough to clear the glyph.
    EXPECT_THAT(At(200 - glyph / 2, -70), LooksLike(kBlue));
    EXPECT_NEAR(label.TextEnd().x, 200, 1);
}

TEST_F(LabelTest, AStrikeCrossesOnlyItsOwnStretch) {
    label.fontSize = 56;
    // Underscores leave the middle of the line empty, so the strike is the only thing that can be
    // white there.
    label.SetText("_____[s]_____[/s]");
    EXPECT_THAT(At(40, -2), LooksLike(Color::White()));
    EXPECT_THAT(At(-40, -2), LooksLike(Color::Black()));
}

TEST_F(LabelTest, EveryWeightIsAFaceOfItsOwn) {
    float narrower = 0;
    for (const char* font : {"sans", "sans-medium", "sans-semibold", "sans-bold"}) {
        label.font = font;
        const float width = label.Measure(kSentence).x;
        // The exchange hands over the previous width while storing the new one. Each face must be
        // strictly wider, so a weight that fell back to its neighbour's face would fail.
        EXPECT_GT(width, std::exchange(narrower, width)) << font;
    }
}

}  // namespace
