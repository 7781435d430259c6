#include "engine/player/stage/ActCoroutine.h"

#include "engine/model/Act.h"
#include "tests/support/SceneTest.h"

namespace ScriptEngine {
namespace {

struct Mover : Component {
    Task Move(std::shared_ptr<ActMove> act) {
        started.push_back(act.get());
        co_await WaitSeconds(100);
    }

    std::vector<const ActMove*> started;
    ActCoroutine<ActMove> runner{this, &Mover::Move};
};

using ActRunner = SceneTest;

TEST_F(ActRunner, RunsEachActOnceAndTellsTheHeldOneFromANewOne) {
    Mover& mover = Node::Create("Picture").Add<Mover>();
    const auto first = std::make_shared<ActMove>();
    const auto twin = std::make_shared<ActMove>();
    const auto other = std::make_shared<ActMove>();
    first->Group = twin->Group = "walk";
    twin->NeedShallow = true;

    EXPECT_FALSE(mover.runner.IsActive());
    for (const auto& act : {first, first, twin}) mover.runner.Invoke(act);
    mover.runner.Invoke(nullptr);
    RunFrames(2);
    EXPECT_THAT(mover.started, testing::ElementsAre(first.get()));

    // A task let go at its end keeps its act, so the act is not run again; another act is.
    mover.runner.Stop();
    EXPECT_TRUE(mover.runner.IsActive());
    mover.runner.Invoke(first);
    mover.runner.Invoke(other);
    RunFrames(2);
    EXPECT_THAT(mover.started, testing::ElementsAre(first.get(), other.get()));

    mover.runner.Clear();
    EXPECT_FALSE(mover.runner.IsActive());
}

}  // namespace
}  // namespace ScriptEngine

namespace ScriptEngine {
namespace {

// Which running task each call stops: a plain act of the held group restarts the kind, acts without a group are never
// taken for each other, and a task let go by Stop runs on until the next act of its kind comes.
TEST_F(ActRunner, StopsOnlyTheTaskItStillHolds) {
    Mover& mover = Node::Create("Picture").Add<Mover>();
    const auto make = [](bool needShallow, std::string group) {
        auto act = std::make_shared<ActMove>();
        act->NeedShallow = needShallow;
        act->Group = std::move(group);
        return act;
    };
    const auto first = make(true, "g1"), twin = make(true, "g1"), plain = make(false, "g1");
    const auto loose = make(true, ""), looseTwin = make(true, "");

    mover.runner.Invoke(nullptr);
    EXPECT_FALSE(mover.runner.IsActive());
    const TaskHandle one = mover.runner.Invoke(first);
    EXPECT_FALSE(mover.runner.Invoke(first).IsRunning());
    EXPECT_FALSE(mover.runner.Invoke(twin).IsRunning());
    const TaskHandle two = mover.runner.Invoke(plain);
    RunFrames(1);
    EXPECT_FALSE(one.IsRunning());
    EXPECT_TRUE(two.IsRunning());

    mover.runner.Stop();
    EXPECT_TRUE(mover.runner.IsActive());
    EXPECT_FALSE(mover.runner.Invoke(plain).IsRunning());
    const TaskHandle three = mover.runner.Invoke(loose);
    RunFrames(1);
    EXPECT_TRUE(two.IsRunning());  // let go, not stopped
    const TaskHandle four = mover.runner.Invoke(looseTwin);
    RunFrames(1);
    EXPECT_FALSE(three.IsRunning());
    mover.runner.Clear();
    RunFrames(1);
    EXPECT_FALSE(four.IsRunning());
    EXPECT_FALSE(mover.runner.IsActive());
    EXPECT_THAT(mover.started, testing::ElementsAre(first.get(), plain.get(), loose.get(), looseTwin.get()));
}

}  // namespace
}  // namespace ScriptEngine
