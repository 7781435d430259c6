#include "app/rewards/roulette/RouletteSpin.h"

#include <cmath>

#include <gtest/gtest.h>

#include "app/rewards/roulette/RoulettePopup.h"

namespace {

struct Case {
    int stopPosition;
    int framesPerSecond;
    float stopAfter;    // seconds of fast turning before the stop tap
    float answerAfter;  // seconds after the start when the result arrives
};

class RouletteSpinTest : public testing::TestWithParam<Case> {};

float Distance(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

}  // namespace

// The board rests on the server's angle at any frame rate, whenever the answer comes, and in bounded time.
TEST_P(RouletteSpinTest, RestsOnTheStopPositionInTime) {
    const Case c = GetParam();
    const float frame = 1.0f / c.framesPerSecond;
    RouletteSpin spin;
    spin.Start();
    float time = 0, stoppedAt = -1;
    while (!spin.IsResting() && time < 60) {
        if (stoppedAt < 0 && time >= c.stopAfter) {
            spin.Stop();
            stoppedAt = time;
        }
        if (time >= c.answerAfter) spin.SetTarget(RouletteSpin::AngleOf(c.stopPosition));
        spin.Step(frame);
        time += frame;
    }
    ASSERT_TRUE(spin.IsResting());
    EXPECT_LE(Distance(spin.Angle(), 3.0f * c.stopPosition), 0.5f);
    EXPECT_LE(time - std::max(stoppedAt, c.answerAfter), RouletteSpin::MOST_SECONDS);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RouletteSpinTest,
                         testing::Values(Case{30, 60, 1, 0.2f}, Case{30, 30, 1, 0.2f}, Case{0, 60, 0.5f, 0.1f},
                                         Case{0, 30, 2.5f, 0.1f}, Case{117, 24, 1, 0.1f}, Case{45, 144, 0.3f, 0.3f},
                                         // The answer comes long after the stop tap.
                                         Case{75, 60, 0.2f, 6}, Case{10, 30, 0.2f, 9}));

TEST(RouletteBoardTest, EachPrizeStandsUnderThePointerAtItsSlotAngle) {
    // Six slots of 60 degrees and eight of 45; the first just clockwise of the top.
    EXPECT_FLOAT_EQ(RoulettePopup::SlotAngle(0, 6), 30);
    EXPECT_FLOAT_EQ(RoulettePopup::SlotAngle(5, 6), 330);
    EXPECT_FLOAT_EQ(RoulettePopup::SlotAngle(0, 8), 22.5f);
    EXPECT_FLOAT_EQ(RoulettePopup::SlotAngle(7, 8), 337.5f);
    EXPECT_FLOAT_EQ(RouletteSpin::AngleOf(30), 90);
}
