#include "app/rewards/roulette/RouletteSpin.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "app/rewards/roulette/RoulettePopup.h"

namespace {

struct Case {
    int stopPosition;
    int framesPerSecond;
    float stopAfter;       // seconds of fast turning before the stop tap
    float answerAfter;     // seconds after the start when the result arrives
    float hitchBelow = 0;  // the speed under which one frame takes two seconds
};

class RouletteSpinTest : public testing::TestWithParam<Case> {};

float Distance(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

}  // namespace

// The board rests on the server's angle at any frame rate, whenever the answer comes and whatever a frame takes, and
// its result is due a second after it rests.
TEST_P(RouletteSpinTest, RestsOnTheStopPositionThenWaitsASecond) {
    const Case c = GetParam();
    const float frame = 1.0f / c.framesPerSecond;
    RouletteSpin spin;
    spin.Start();
    float time = 0, stoppedAt = -1, restedAt = -1;
    bool hitched = false;
    while (!spin.IsDue() && time < 120) {
        if (stoppedAt < 0 && time >= c.stopAfter) {
            spin.Stop();
            stoppedAt = time;
        }
        if (time >= c.answerAfter) spin.SetTarget(c.stopPosition);
        const bool hitch = !hitched && spin.Speed() > 0 && spin.Speed() < c.hitchBelow;
        hitched |= hitch;
        spin.Step(hitch ? 2 : frame);
        time += hitch ? 2 : frame;
        if (restedAt < 0 && spin.IsResting()) {
            restedAt = time;
            EXPECT_LE(Distance(spin.Angle(), 3.0f * c.stopPosition), 0.5f);
        }
    }
    ASSERT_TRUE(spin.IsDue());
    ASSERT_GE(restedAt, 0);
    EXPECT_NEAR(time - restedAt, 1, 1.5f * frame);
    EXPECT_LE(Distance(spin.Angle(), 3.0f * c.stopPosition), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RouletteSpinTest,
                         testing::Values(Case{30, 60, 1, 0.2f}, Case{30, 30, 1, 0.2f}, Case{0, 60, 0.5f, 0.1f},
                                         Case{0, 30, 2.5f, 0.1f}, Case{117, 24, 1, 0.1f}, Case{45, 144, 0.3f, 0.3f},
                                         // The answer comes long after the stop tap.
                                         Case{75, 60, 0.2f, 6}, Case{10, 30, 0.2f, 9},
                                         // A long frame in the slow-down from the steady turn, and one near the end.
                                         Case{60, 60, 1, 0.2f, 60}, Case{90, 60, 1, 0.2f, 20}));

// At sixty frames a second the stop tap takes the board from 220 to its steady 64 degrees a second in about 1.2
// seconds, and it turns at 64 until the prize is 60 to 64 degrees ahead.
TEST(RouletteSpinSteps, SlowsToTheSteadyTurnThenWaitsForThePrize) {
    RouletteSpin spin;
    spin.Start();
    spin.Stop();
    float time = 0;
    while (spin.Speed() > RouletteSpin::MIDDLE_SPEED) {
        spin.Step(1.0f / 60);
        time += 1.0f / 60;
    }
    EXPECT_NEAR(time, 1.2f, 0.3f);
    for (int frame = 0; frame < 600; ++frame) spin.Step(1.0f / 60);
    EXPECT_EQ(spin.Speed(), RouletteSpin::MIDDLE_SPEED) << "no prize known yet";
    spin.SetTarget(0);
    while (spin.Speed() == RouletteSpin::MIDDLE_SPEED) spin.Step(1.0f / 60);
    const float ahead = std::fmod(360 - spin.Angle(), 360.0f);
    EXPECT_GE(ahead, 58);
    EXPECT_LE(ahead, 65);
}

// One frame's slow-down, from the speed, the time carried with the frame's, and the whole degrees still to turn. The
// last slow-down takes 1.3 a tenth of a second off above 10; no step takes the board to rest short of its prize, which
// it would then rest off: the speed holds at 5 there.
TEST(RouletteSpinSteps, ASlowDownTakesItsStepsWithoutStoppingShortOfThePrize) {
    struct Case {
        float speed, t;
        std::optional<int> rest;
        float expected;
    };
    const Case cases[] = {
        {20, 1.0f, 30, 7},  // a long frame: 20 - 13
        {12, 1.0f, 30, RouletteSpin::SLOWEST_SPEED},
        {30, 2.0f, 90, RouletteSpin::SLOWEST_SPEED},
        {64, 3.0f, 62, RouletteSpin::SLOWEST_SPEED},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RouletteSpin::SlowDown(c.speed, c.t, c.rest).value_or(NAN), c.expected, 1e-4f)
            << c.speed << " over " << c.t;
    }
}

TEST(RouletteBoardTest, EachPrizeStandsUnderThePointerAtItsSlotAngle) {
    // Six slots of 60 degrees and eight of 45; the first just clockwise of the top.
    EXPECT_FLOAT_EQ(RoulettePopup::SlotAngle(0, 6), 30);
    EXPECT_FLOAT_EQ(RoulettePopup::SlotAngle(5, 6), 330);
    EXPECT_FLOAT_EQ(RoulettePopup::SlotAngle(0, 8), 22.5f);
    EXPECT_FLOAT_EQ(RoulettePopup::SlotAngle(7, 8), 337.5f);
    EXPECT_FLOAT_EQ(RouletteSpin::AngleOf(30), 90);
}
