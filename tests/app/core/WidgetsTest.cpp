// The shared widgets, through the pieces that layouts use.
#include "app/core/widgets/RatingStars.h"
#include "app/core/widgets/ReviewCard.h"
#include "app/core/widgets/TitleTint.h"
#include "platform/layout/Layout.h"
#include "platform/ui/ProgressBar.h"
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
    // A rating is a bar: its value is the score's share of five, and the stars show five times the value.
    ProgressBar& bar = stars.Get<ProgressBar>();
    EXPECT_FLOAT_EQ(bar.Value(), 0.85f);
    bar.SetValue(4.2f / 5);
    EXPECT_THAT(Fills(stars), testing::ElementsAre(1, 1, 1, 1, 0.2f));
    bar.SetValue(0.8f);
    EXPECT_THAT(Fills(stars), testing::ElementsAre(1, 1, 1, 1, 0));
    MTitleDto title;
    title.textColor1 = Color::Rgb(0xC8602A);
    TitleTint::Paint(stars, title);
    EXPECT_EQ(stars.Find<Sprite>("Star5/Filled").color, title.textColor1);
    EXPECT_EQ(stars.Find<Sprite>("Star5/Empty").color, title.textColor1.WithAlpha(0.2f));
}

// Every list of reviews moves the heart beside the count a step for each digit after the first; what a count of
// none does is the list's own.
TEST(ReviewCardTest, TheLikeIconMakesRoomForEachDigitAfterTheFirst) {
    struct Case {
        int likes;
        float shift, shiftWhenNoneStays;
    };
    for (const Case& c : {Case{0, 8, 0}, Case{-1, 8, 0}, Case{1, 0, 0}, Case{5, 0, 0}, Case{9, 0, 0}, Case{10, 8, 8},
                          Case{42, 8, 8}, Case{100, 16, 16}, Case{250, 16, 16}, Case{999, 16, 16}}) {
        EXPECT_EQ(ReviewCard::LikeIconShift(c.likes), c.shift) << c.likes;
        EXPECT_EQ(ReviewCard::LikeIconShift(c.likes, 0), c.shiftWhenNoneStays) << c.likes;
    }
}

TEST(ReviewCardTest, ALikeAnswerTurnsTheFlagOverAndTheCountFollowsButNotBelowZero) {
    for (auto [flag, count, flagAfter, countAfter] : {std::tuple{0, 4, 1, 5}, {1, 4, 0, 3}, {1, 0, 0, 0}}) {
        ReviewCard::ToggleLike(flag, count);
        EXPECT_EQ(flag, flagAfter);
        EXPECT_EQ(count, countAfter);
    }
}

}  // namespace
