// The shared widgets, through the pieces that layouts use.
#include "app/core/widgets/RatingStars.h"
#include "app/core/widgets/TitleTint.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SceneTest.h"

namespace {

using WidgetsTest = SceneTest;

std::vector<float> Fills(const Node& stars) {
    std::vector<float> fills;
    for (const Node* star : stars.Children()) fills.push_back(star->Find<Sprite>("Filled").fillAmount);
    return fills;
}

TEST_F(WidgetsTest, AStarRowIsFilledUpToItsScore) {
    const Node& stars = Layout::Parse(R"(<StarRow score="3.5"/>)", "Stars").Instantiate();
    EXPECT_THAT(Fills(stars), testing::ElementsAre(1, 1, 1, 0.5f, 0));
    EXPECT_EQ(stars.Find<Sprite>("Star1/Filled").color, Color::Rgb(0xBCAF75));
}

TEST_F(WidgetsTest, ARatingTakesItsScoreFromTheScreenAndTheTitlesColour) {
    Node& stars = Layout::Parse("<Rating/>", "Stars").Instantiate();
    stars.Get<RatingStars>().SetScore(4.25);
    EXPECT_THAT(Fills(stars), testing::ElementsAre(1, 1, 1, 1, 0.25f));
    MTitleDto title;
    title.textColor1 = Color::Rgb(0xC8602A);
    TitleTint::Paint(stars, title);
    EXPECT_EQ(stars.Find<Sprite>("Star5/Filled").color, title.textColor1);
    EXPECT_EQ(stars.Find<Sprite>("Star5/Empty").color, title.textColor1.WithAlpha(0.2f));
}

}  // namespace
