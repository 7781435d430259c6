/*
 * Types, pastes, composes and taps into a text field, then compares the value it keeps with the
 * text its label shows. The fixture puts the input on a label's node and taps it, so a test starts
 * with the field being edited and the label's first text serving as the hint. Typing changes the
 * value only while the field is being edited, which is why text typed after Enter is lost.
 */
#include "platform/ui/TextInput.h"

#include "platform/host/Clipboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Placement.h"
#include "tests/support/ControlsTest.h"

using Input::Key;
using testing::ElementsAre;

namespace {

class TextInputTest : public ControlsTest {
protected:
    TextInputTest() {
        label.SetPivotInPlace(Pivot::TopLeft);
        label.SetText("Your name");
        Tap(input.GetNode());
    }

    Label& label = AddWidget<Label>(root, "Field", {200, 64});
    TextInput& input = label.GetNode().Add<TextInput>();
};

TEST_F(TextInputTest, KeysEditAtTheCaret) {
    input.onSubmit.Add(Logs("submit"));
    Type("[b]aé♥");
    PressKey(Key::Left, 1);
    PressKey(Key::Backspace, 1);
    Clipboard::SetText("x\ny");
    PressKey(Key::Paste, 1);
    PressKey(Key::End, 1);
    PressKey(Key::Delete, 1);
    Type("!");
    PressKey(Key::Home, 1);
    PressKey(Key::Backspace, 1);
    // Backspace took é, the paste lost its line break, and Delete at the end and Backspace at the
    // start did nothing. The label prints [b] as it was typed, not as markup.
    EXPECT_EQ(input.Value(), "[b]axy♥!");
    EXPECT_EQ(label.PlainText(), input.Value());

    PressKey(Key::Enter, 1);
    Type("lost");
    EXPECT_EQ(input.Value(), "[b]axy♥!");
    EXPECT_THAT(log, ElementsAre("submit"));
    EXPECT_FALSE(Input::TextCaret());
}

TEST_F(TextInputTest, TheKindAndTheLimitDecideWhatIsTakenAndShown) {
    struct Case {
        TextInput::Kind kind;
        int limit;
        std::string typed, value, shown;
    };
    using enum TextInput::Kind;
    // An emoji counts for more than one, so a limit of 4 leaves just the first, and the b after
    // the cut is not taken. Rejected characters do not use up the limit of Digits. A limit of 0 is
    // none.
    for (const Case& row : {Case{Text, 4, "a😀😀b", "a😀", "a😀"}, Case{Digits, 3, "1a-234", "123", "123"},
                            Case{Password, 0, "pä", "pä", "••"}, Case{Lines, 0, "a\r\nb", "a\nb", "a\nb"}}) {
        input.SetValue("");
        input.kind = row.kind;
        input.limit = row.limit;
        Type(row.typed);
        EXPECT_EQ(input.Value(), row.value);
        EXPECT_EQ(label.Text(), row.shown);
    }
}

TEST_F(TextInputTest, TheHintShowsWhileTheFieldIsEmpty) {
    input.onChange.Add(Logs("change"));
    EXPECT_EQ(label.Text(), "Your name");
    EXPECT_EQ(label.color, input.hintColor);
    label.SetText("Nickname");
    input.SetValue("Ada", Notify::No);
    EXPECT_EQ(label.color, Color::White());
    // Three letters are there to delete, so the log gets three entries and the rest of the five
    // changes nothing.
    PressKey(Key::Backspace, 5);
    EXPECT_EQ(label.Text(), "Nickname");
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TextInputTest, ComposedTextCountsOnceItIsCommittedOrLeft) {
    Input::Compose("あい");
    RunFrames();
    EXPECT_EQ(label.Text(), "あい");
    EXPECT_EQ(input.Value(), "");
    Type("愛");
    Input::Compose("の");
    // Leaving by the back key keeps the half-composed text, and the field uses up the key so that
    // the app does not see it.
    PressBack();
    EXPECT_EQ(input.Value(), "愛の");
    EXPECT_FALSE(input.IsEditing() || Input::WasBackPressed());
}

TEST_F(TextInputTest, ALongTextKeepsItsCaretInView) {
    for (auto kind : {TextInput::Kind::Text, TextInput::Kind::Lines}) {
        input.kind = kind;
        input.SetValue("first");
        for (int i = 0; i < 30; ++i) Type(" word");
        Type(" last");
        EXPECT_THAT(label.Text(), testing::EndsWith("last"));
        EXPECT_EQ(label.Printed().fontSize, label.fontSize);
        EXPECT_TRUE(Placement::Of(label.GetNode()).rect.Contains(Input::TextCaret()->Center()));
        PressKey(Key::Home, 1);
        EXPECT_THAT(label.Text(), testing::StartsWith("first"));
    }
}

TEST_F(TextInputTest, ATapOrAnArrowMovesTheCaretBetweenLines) {
    input.kind = TextInput::Kind::Lines;
    Type("11");
    // The digits are all the same, so the caret's place after two of them also marks the middle of
    // the longer line typed next.
    const Vec2 afterTwo = Input::TextCaret()->Center();
    Type("11\n1111");
    TapAt(afterTwo);
    PressKey(Key::Down, 1);
    Type("x");
    EXPECT_EQ(input.Value(), "1111\n11x11");
}

}  // namespace

namespace {

TEST_F(TextInputTest, TheCaretTakesItsOwnColourOrElseTheText) {
    label.color = Color::White();
    Type("a");
    RunFrames(1);
    const auto caretColor = [&] { return label.GetNode().Find<Widget>("Caret").color; };
    EXPECT_EQ(caretColor().r, 1) << "the label's";
    input.caretColor = Color::Rgb(0xCE5296);
    Type("b");
    RunFrames(1);
    EXPECT_EQ(caretColor().r, Color::Rgb(0xCE5296).r);
    EXPECT_EQ(caretColor().b, Color::Rgb(0xCE5296).b);
}

}  // namespace
