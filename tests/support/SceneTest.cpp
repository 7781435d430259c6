/*
 * Puts every test on the same footing: a fixed time, random seed and portrait screen, with
 * reported failures gathered in one list. Each frame first lets background work settle, and the
 * timed runs are built on those frames. What is left in the list at the end fails the test.
 */
#include "tests/support/SceneTest.h"

#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/io/Background.h"

namespace {

constexpr std::int64_t kNoonOnNewYear2027 = 1'798'804'800'000;
constexpr double kLongestSettle = 10;

}  // namespace

SceneTest::SceneTest() {
    Clock::MakeVirtual(kNoonOnNewYear2027);
    Random::Seed(1);
    Screen::SetOrientation(Screen::Orientation::Portrait);
    Screen::Resize(480, 854);
    SetFailureObserver([this](const Failure& failure) { failures_.push_back(failure); });
}

// Shutdown comes while the observer is still set, so failures during it count too. The observer
// holds `this` and must go before the fixture does.
SceneTest::~SceneTest() {
    Runtime::Shutdown();
    SetFailureObserver(nullptr);
    SetFailureHook(nullptr);
    for (const Failure& failure : failures_) ADD_FAILURE() << failure.text << '\n' << failure.trace;
}

void SceneTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Background::Settle(kLongestSettle);
        Runtime::RunFrame();
    }
}

void SceneTest::RunSeconds(double seconds) {
    // Part of a frame costs a whole one, but a product such as 6.0000001, a rounding error, stays
    // at 6 frames.
    RunFrames(static_cast<int>(std::ceil(seconds * Clock::FrameRate() - 1e-3)));
}

bool SceneTest::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is asked before any frame, so one that already holds costs none.
    for (const double end = Clock::RealTime() + mostSeconds; !condition(); RunFrames()) {
        if (Clock::RealTime() >= end) return false;
    }
    return true;
}

std::vector<std::string> SceneTest::TakeFailures() {
    std::vector<std::string> texts;
    for (const Failure& failure : std::exchange(failures_, {})) texts.push_back(failure.text);
    return texts;
}
