// The fixture for anything that needs frames: an empty scene on a virtual clock, with a data folder of its own.
// A failure that reaches the failure hook fails the test, unless the test takes it with `TakeFailures`.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "tests/support/TempDir.h"

class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Transfers and worker jobs are given time to finish before each frame.
    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);
    /// False if the condition did not come true within `mostSeconds` on the virtual clock.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 30);

    /// Runs frames until `task` has ended, and gives its result.
    template <class T>
    static T Await(TaskOf<T> task) {
        Stepper<T> stepper(std::move(task));
        if (!RunUntil([&] { return !stepper.Step(); }, 120)) throw std::runtime_error("The task did not end");
        if constexpr (!std::is_void_v<T>) return stepper.Result().value();
    }

    /// The texts of the failures reported since the last call.
    std::vector<std::string> TakeFailures();

    TempDataDir dataDir;

private:
    std::vector<Failure> failures_;
};
