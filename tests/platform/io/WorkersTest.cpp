/*
 * Runs jobs on the workers and checks polling, results, exceptions and the wait for jobs still
 * under way.
 */
#include "platform/io/Workers.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/io/Background.h"

TEST(Workers, JobsArePolledAndPassOnResultsAndFailures) {
    std::promise<int> gate;
    Job<int> slow = Workers::Run([opened = gate.get_future()]() mutable { return opened.get(); });
    Job<> failing = Workers::Run([] { throw std::range_error("no"); });
    EXPECT_THROW(failing.Take(), std::range_error);
    // The gate is still shut, so the slow job outlasts the 0.01 seconds and Settle gives up with
    // false.
    EXPECT_FALSE(Background::Settle(0.01));
    EXPECT_FALSE(slow.IsDone());

    gate.set_value(7);
    EXPECT_TRUE(Background::Settle(120));
    EXPECT_TRUE(slow.IsDone());
    EXPECT_EQ(slow.Take(), 7);
}

TEST(Workers, SettleCoversDroppedJobsAndTheJobsTheyStart) {
    static std::atomic<int> finished;
    // Each returned Job is dropped at once, and its work posts a second job.
    for (int i = 0; i < 100; ++i) Workers::Run([] { Workers::Post([] { ++finished; }); });
    EXPECT_TRUE(Background::Settle(120));
    EXPECT_EQ(finished, 100);
}
