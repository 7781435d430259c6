/*
 * Checks the life of nodes and components: when hooks run, how destruction is put off, what
 * references and clones point at, and how lookups and transforms behave. Probe writes each hook it
 * receives to a shared log under its node's name, so the tests read order straight from that log.
 * Changes that are put off, such as Destroy or a new scene, show only once RunFrames has run.
 */
#include "tests/platform/core/Probe.h"
#include "tests/support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A class with one frame hook, and one with none.
class LateCounter : public Component {
public:
    int count = 0;

protected:
    void OnLateUpdate() override { ++count; }
};
class Quiet : public Component {};

}  // namespace

class NodeTest : public SceneTest {
protected:
    // The log is shared by all probes, so lines left by an earlier test are taken out first.
    NodeTest() { Probe::TakeLog(); }
    Node& root = Node::Create("Root");
};

TEST_F(NodeTest, CreateRunsAtOnceAndStartBeforeTheFirstUpdate) {
    Probe& probe = root.Add<Probe>();
    probe.whenUpdated = [&] { probe.Note("update"); };
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("Root create", "Root enable"));
    RunFrames(2);
    root.SetActive(false);
    RunFrames();
    root.SetActive(true);
    // Destroy waits for the frame to run, so the node still gets one update before its disable and
    // destroy. Being shown again brings an enable but no second start.
    root.Destroy();
    RunFrames();
    EXPECT_THAT(Probe::TakeLog(), ElementsAre("Root start", "Root update", "Root update", "Root disable", "Root enable",
                                              "Root update", "Root disable", "Root destroy"));
}

TEST_F(NodeTest, EachFrameHookRunsInEveryFrameForTheClassesThatHaveIt) {
    root.Add<Quiet>();
    const LateCounter& late = root.Add<LateCounter>();
    Probe& probe = root.AddChild("Child").Add<Probe>();
    int updates = 0;
    probe.whenUpdated = [&] { ++updates; };
    RunFrames(3);
    root.SetActive(false);
    RunFrames();
    root.SetActive(true);
    root.Add<Quiet>();
    RunFrames(3);
    // Seven frames ran, and the one with the root hidden counts for neither the root nor its
    // child.
    EXPECT_EQ(late.count, 6);
    EXPECT_EQ(updates, 6);
}

TEST_F(NodeTest, AHiddenNodeIsCreatedWhenFirstShown) {
    root.SetActive(false);
    root.AddChild("Shown").Add<Probe>();
    Node& never = root.AddChild("Never");
    never.SetActive(false);
    never.Add<Probe>();
    RunFrames();
    EXPECT_THAT(Probe::log, IsEmpty());
    root.SetActive(true);
    // Never was not shown, so its probe was never created and gets no destroy either.
    root.DestroyNow();
    EXPECT_THAT(Probe::log, ElementsAre("Shown create", "Shown enable", "Shown disable", "Shown destroy"));
}

TEST_F(NodeTest, ASceneLoadsAfterTheCallerReturnsWithEveryCreateBeforeAnyStart) {
    const Ref<Node> old = root;
    const Ref<Node> kept = root.AddChild("Kept");
    kept->KeepAcrossScenes();
    Scene::Replace("Next", [] {
        Node::Create("A").Add<Probe>();
        Node::Create("B").Add<Probe>();
        // While the scene is being built, even create is held back, unlike a plain Add, which runs
        // it at once.
        EXPECT_THAT(Probe::log, IsEmpty());
    });
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::Name(), "Next");
    EXPECT_THAT(Probe::log, ElementsAre("A create", "A enable", "B create", "B enable", "A start", "B start"));
}

TEST_F(NodeTest, ReferencesAndCallbacksLapseWithTheirObject) {
    const Ref<Probe> probe = root.Add<Probe>();
    const Action method = probe->Bind(&Probe::Note, "called");
    // The lambda holds a raw pointer that nothing clears, so it is the binding to the probe that
    // must keep it from running once the probe has gone.
    const Action lambda = probe->Bind([raw = probe.Get()] { raw->Note("called"); });
    root.Destroy();
    RunFrames();
    Probe::TakeLog();

    method();
    lambda();
    EXPECT_THAT(Probe::log, IsEmpty());
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Note("used"), NullReference);
}

TEST_F(NodeTest, AThrowEndsOnlyItsOwnHook) {
    Probe& first = root.Add<Probe>();
    Probe& second = root.Add<Probe>();
    first.whenUpdated = [&] { first.Find("Missing"); };
    second.whenUpdated = [&] { second.Note("update"); };
    Failure seen;
    SetFailureHook([&](const Failure& failure) { seen = failure; });
    RunFrames();
    EXPECT_EQ(Probe::log.back(), "Root update");
    EXPECT_TRUE(seen.isNullReference);
    EXPECT_THAT(seen.trace, HasSubstr("Probe::OnUpdate"));
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("Missing")));
}

TEST_F(NodeTest, ANodeMayDestroyItselfInItsOwnHook) {
    Probe& probe = root.Add<Probe>();
    probe.whenUpdated = [&] {
        probe.GetNode().DestroyNow();
        // The component has to outlive its own destruction until the hook returns, or this would
        // touch freed memory.
        probe.Note("still readable");
    };
    RunFrames(2);
    EXPECT_EQ(Probe::log.back(), "Root still readable");
    EXPECT_EQ(Scene::TryFind("Root"), nullptr);
}

TEST_F(NodeTest, ACloneRedirectsInnerReferencesAndBindingsOnly) {
    Probe& outside = Node::Create("Outside").Add<Probe>();
    Probe& original = root.Add<Probe>();
    Probe& inner = root.AddChild("Inner").Add<Probe>();
    original.target = inner.GetNode();
    original.task = original.After(5, {});
    inner.target = outside.GetNode();
    inner.event.Add(original.Bind(&Probe::Note, "tapped"));
    inner.event.Add(outside.Bind(&Probe::Note, "tapped"));
    // A lambda's captures cannot be redirected to the copy, so the copy drops this handler. That
    // is why its event logs two lines, not three.
    inner.event.Add(original.Bind([&] { original.Note("lambda"); }));

    Node& copy = root.Clone(nullptr);
    Probe::TakeLog();
    copy.Find<Probe>("Inner").event();
    EXPECT_THAT(Probe::log, ElementsAre("Root(Clone) tapped", "Outside tapped"));
    EXPECT_EQ(copy.Get<Probe>().target.Get(), &copy.Find("Inner"));
    EXPECT_EQ(copy.Find<Probe>("Inner").target.Get(), &outside.GetNode());
    EXPECT_FALSE(copy.Get<Probe>().task.IsRunning());
    EXPECT_EQ(original.target.Get(), &inner.GetNode());
}

TEST_F(NodeTest, ADoomedNodeIsFoundOnlyWhenNoLivingOneMatches) {
    Node& old = root.AddChild("Row");
    Node& rescued = old.AddChild("Template");
    root.DestroyChildren();
    EXPECT_EQ(root.ChildCount(), 0);
    // A doomed child no longer counts, yet it can be found by name until the frame runs, as long
    // as no living one has that name.
    EXPECT_EQ(&root.Find("Row"), &old);

    Node& fresh = root.AddChild("Row");
    EXPECT_EQ(&root.Find("Row"), &fresh);
    EXPECT_EQ(&Scene::Find("Root/Row"), &fresh);
    // Moving out of the doomed parent lifts the doom, so the template survives the next frame.
    rescued.SetParent(&fresh);
    RunFrames();
    EXPECT_FALSE(root.Find("Row/Template").IsDoomed());

    fresh.SetActive(false);
    // A search of the scene passes over hidden nodes, while a search from a node finds them.
    EXPECT_EQ(Scene::TryFind("Row"), nullptr);
    EXPECT_EQ(root.TryFind("Row"), &fresh);
}

TEST_F(NodeTest, PlacesFollowTheParents) {
    root.position = {10, 0};
    root.scale = {2, 2};
    root.SetRotation(-270);
    Node& child = root.AddChild("Child");
    child.position = {1, 0};
    EXPECT_FLOAT_EQ(root.Rotation(), 90);
    // The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10, 0),
    // which gives (10, 2).
    EXPECT_NEAR((child.WorldPosition() - Vec2{10, 2}).Length(), 0, 1e-5);

    child.SetParent(nullptr, Node::Keep::World);
    EXPECT_NEAR((child.position - Vec2{10, 2}).Length(), 0, 1e-5);
    EXPECT_NEAR(child.scale.y, 2, 1e-5);
    EXPECT_NEAR(child.Rotation(), 90, 1e-3);
    // A node placed under its own child would close a loop, so this is refused.
    EXPECT_THROW(root.SetParent(&root.AddChild("Below")), std::invalid_argument);
}

TEST(EventTest, HandlersMayReplaceTheListFromInside) {
    Event<int> event;
    int sum = 0;
    event.Add([&](int value) {
        // The running handler must stay alive after it is replaced, as it still reads its captures
        // below. The new one waits for the next call, so the sum is 1 + 200; had it joined the
        // first call, it would be 301.
        event.Set([&](int later) { sum += 100 * later; });
        sum += value;
    });
    event(1);
    event(2);
    EXPECT_EQ(sum, 201);
}
