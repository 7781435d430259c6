#include "app/core/scene/FixedWaits.h"

#include <gtest/gtest.h>

TEST(FixedWaitsTest, AStretchCountsEachFixedSecondInItOnce) {
    // Far from the clock's start, where nothing else noted a wait.
    constexpr double kFrom = 1000;
    FixedWaits::Note(kFrom - 1, 2);  // began before the stretch: 1 s in it
    FixedWaits::Note(kFrom + 2, 1);  // two that overlap: 1.5 s together
    FixedWaits::Note(kFrom + 2.5, 1);
    FixedWaits::Note(kFrom + 9.5, 5);  // goes on after it: 0.5 s
    FixedWaits::Note(kFrom + 4, 0);    // no wait at all
    EXPECT_DOUBLE_EQ(FixedWaits::Within(kFrom, kFrom + 10), 3.0);
    EXPECT_DOUBLE_EQ(FixedWaits::Within(kFrom + 2.2, kFrom + 2.7), 0.5);
    EXPECT_DOUBLE_EQ(FixedWaits::Within(kFrom + 5, kFrom + 9), 0.0);
}
