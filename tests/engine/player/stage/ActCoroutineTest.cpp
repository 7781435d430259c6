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
