// The landscape stage's own text box for Japanese, in the play scene's larger type.
#include "app/story/play/TextDialog.h"

#include "engine/model/Act.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "tests/engine/DialogsTest.h"

namespace {

using namespace ScriptEngine;

class TextDialogTest : public DialogsTest {
protected:
    TextDialogTest() { japaneseBox = "TextDialog"; }
};

// 42 points for the story's first line, a plain one, and 56 for big text, every cell at half scale; big text takes
// cells of 30 by 34, 15 a row, and plain text after it 20 by 24, 23 a row.
TEST_F(TextDialogTest, CharactersTakeTheBoxsOwnSizesForPlainAndBigText) {
    parameters.Set(Config::LANGUAGE_PARAM, "Japanese");
    Script script;
    auto& plain = *script.Say("KLMNO").Search<ArticleText>();
    auto& big = *script.Say("ABCDEFGHIJ").Search<ArticleText>();
    big.Add<ActTextMotion>().Effect = TextEffectType::BIG;
    Read(script);
    auto& box = ui->Find<TextDialog>("Dialogs/TextArea/TextDialog");
    const auto cells = box.GridText->GetNode().AllBelow<Label>();
    ASSERT_FALSE(cells.empty());
    const auto sizes = [&](int points) {
        for (const Label* cell : cells) {
            ASSERT_EQ(cell->fontSize, points);
            ASSERT_EQ(cell->GetNode().scale, Vec2(0.5f, 0.5f));
        }
    };
    sizes(TextDialog::FONT_SIZE_DEFAULT);
    EXPECT_EQ(TextDialog::FONT_SIZE_DEFAULT, 42);
    EXPECT_EQ(box.LabelName->fontSize, 42);

    box.Show(As<ArticleText>(big.shared_from_this()));
    sizes(56);
    EXPECT_EQ(box.GridText->cell, Vec2(30, 34));
    EXPECT_EQ(box.GridText->perLine, 15);

    box.Show(As<ArticleText>(plain.shared_from_this()));
    sizes(42);
    EXPECT_EQ(box.GridText->cell, Vec2(20, 24));
    EXPECT_EQ(box.GridText->perLine, 23);
}

}  // namespace
