/*
 * Checks tweens, curves, animator clips, particles and vector animations by running a scene for a
 * set time and comparing fields, logged calls or captured pixels with expected values. Cases that
 * need a layout write it as XML into the data folder, load it under a shared root node and then
 * step frames. CallLog gathers the calls that clips make, so that a test can check their order and
 * number. The curve case samples its curves directly and needs no scene.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/animation/Tween.h"
#include "platform/animation/VectorAnimation.h"
#include "platform/draw/Renderer.h"
#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "tests/support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CallLog : public Component {
public:
    // Binding the method under its name is what lets a layout call it from text such as
    // Note(first).
    static void Describe(Binder<CallLog>& bind) { bind.Handler("Note", &CallLog::Note); }
    void Note(std::string text) { calls.push_back(text); }
    std::vector<std::string> calls;
};
REGISTER_COMPONENT(CallLog);

/// A red square that crosses the picture from left to right in 10 frames, over an asset that is named as a file.
constexpr const char* kLottie = R"({"v":"5.5.2","fr":10,"ip":0,"op":11,"w":200,"h":100,
  "assets":[{"id":"back","w":200,"h":100,"u":"/etc/","p":"back.png"}],
  "layers":[{"ty":1,"sw":40,"sh":40,"sc":"#ff0000","ip":0,"op":11,"st":0,"ks":{"p":{"a":1,"k":[
    {"t":0,"s":[0,30,0],"i":{"x":1,"y":1},"o":{"x":0,"y":0}},{"t":10,"s":[160,30,0]}]}}},
    {"ty":2,"refId":"back","ip":0,"op":11,"st":0,"ks":{}}]})";

}  // namespace

class AnimationTest : public SceneTest {
protected:
    AnimationTest() { root.Add<Root>(); }

    Node& Build(const std::string& xml) {
        // The count lives across tests, so every layout gets a file name of its own and none is
        // taken for one loaded earlier.
        static int count = 0;
        const std::string name = "Animated" + std::to_string(++count);
        Files::Write(dataDir.path / (name + ".xml"), xml);
        Resources::AddRoot(dataDir.path);
        return Layout::Instantiate(name, root);
    }
    /// `x` is counted from the middle of the screen.
    static std::string PixelAt(int x) { return Renderer::Capture()->GetPixel(240 + x, 427).ToHex(); }

    Node& root = Node::Create("Root");
};

TEST_F(AnimationTest, ATweenWaitsPlaysStopsInPlaceAndEndsOnce) {
    Node& node = root.AddChild("Moved");
    TweenPosition& tween = TweenPosition::Begin(node, {30, 0}, 1, {}, 0.5f);
    int ends = 0;
    tween.onFinished.Add([&] { ++ends; });
    RunSeconds(1);
    // Of the 1 second run, 0.5 went on the delay, which leaves half of the 1 second move: 15 of
    // 30.
    EXPECT_NEAR(node.position.x, 15, 0.01);
    tween.Stop();
    RunSeconds(1);
    EXPECT_NEAR(node.position.x, 15, 0.01);

    tween.delay = 0;
    tween.Restart();
    RunSeconds(0.9);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.1);
    EXPECT_EQ(node.position.x, 30);
    RunSeconds(1);
    EXPECT_EQ(ends, 1);

    tween.PlayReverse();
    RunSeconds(1);
    EXPECT_EQ(node.position.x, 0);
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimationTest, RepeatingTweensSetUpWhileHiddenPlayWhenShown) {
    Node& node = Build(R"(<Widget hidden="true">
        <TweenAlpha from="0" to="1" mode="pingPong"/><TweenRotation from="0" to="360" mode="loop"/></Widget>)");
    RunSeconds(0.4);
    node.SetActive(true);
    RunSeconds(1.2);
    // Only the 1.2 seconds on show count. The alpha goes up to 1 and back by 0.2, to 0.8, and the
    // rotation makes 432 degrees, which is 72 after a full turn. With the hidden 0.4 seconds they
    // would be 0.4 and 216.
    EXPECT_NEAR(node.Get<Widget>().color.a, 0.8, 0.001);
    EXPECT_NEAR(node.Rotation(), 72, 0.1);
}

TEST(CurveTest, EasesAndMirrors) {
    EXPECT_FLOAT_EQ(Curve::EaseOut().At(0.5f), 0.75f);
    EXPECT_LT(Curve::EaseInBack().At(0.3f), 0);
    EXPECT_FLOAT_EQ(Curve::EaseIn().Mirrored().At(0.25f), Curve::EaseIn().At(0.75f));
    EXPECT_FLOAT_EQ(Curve::Linear().Mirrored().At(0.25f), 0.75f);
    // Played backwards, a key keeps each slope on its own side, turned round.
    const Curve uneven{{{0, 0, 5, 0}, {1, 1, 0, 5}}};
    // The slopes between the two keys are both 0 here, the 5s lying on the outer sides, so this is
    // 3t² - 2t³ at 0.75: 1.6875 - 0.84375.
    EXPECT_FLOAT_EQ(uneven.At(0.75f), 0.84375f);
    // Mirrored, the outer slopes face each other as -5 and -5, and the value runs from 1 to 0. At
    // 0.25 that gives 0.84375 - 0.703125 + 0.234375 = 0.375. Reversing the time alone would give
    // 0.84375 again.
    EXPECT_FLOAT_EQ(uneven.Mirrored().At(0.25f), 0.375f);
}

TEST_F(AnimationTest, ClipsDriveFieldsCallHandlersAndFollowTransitions) {
    Node& original = Build(R"x(<Node component="CallLog" hidden="true">
        <Label name="Word" text="wait"/>
        <Animator>
          <Clip name="Idle"/>
          <Clip name="Go" next="Done">
            <Track path="Word" field="at" keys="0: 0,0; 1: 30,60"/>
            <Track path="Word" field="text" keys="0: one; 0.5: two"/>
            <Call at="0" handler="Note(first)"/>
            <Call at="1" handler="Note(last)"/>
          </Clip>
          <Clip name="Done"/>
          <Transition from="Idle" to="Go" when="Start, Count > 1"/>
          <Transition from="Done" to="Idle" when="Again"/>
          <Layer><Clip name="Beat" length="0.5" loop="true"><Call at="0.25" handler="Note(beat)"/></Clip></Layer>
        </Animator></Node>)x");
    Node& node = original.Clone(root);
    node.SetActive(true);
    Animator& animator = node.Get<Animator>();
    std::vector<std::string>& calls = node.Get<CallLog>().calls;

    animator.SetTrigger("Start");
    RunSeconds(1);
    EXPECT_EQ(animator.StateName(), "Idle");
    // The trigger alone does not start Go, as Count is not yet above 1. The layer plays beside the
    // idle clip all the while, and its half-second loop calls at 0.25 and 0.75.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("beat", "beat"));

    animator.SetInt("Count", 2);
    RunFrames(21);
    // The trigger set earlier was still waiting, so Count alone now lets Go begin. A y of 40 is
    // two thirds of the way to 60, which is past the text key at 0.5.
    EXPECT_NEAR(node.Find("Word").position.y, 40, 0.01);
    EXPECT_EQ(node.Find<Label>("Word").Text(), "two");
    // The clone's tracks must move the clone's own label; one still tied to the original would
    // change this text.
    EXPECT_EQ(original.Find<Label>("Word").Text(), "wait");
    RunSeconds(0.5);
    std::erase(calls, "beat");
    EXPECT_THAT(calls, ElementsAre("first", "last"));
    EXPECT_EQ(animator.StateName(), "Done");

    animator.SetBool("Again", true);
    // Enough frames for a second transition: were Start still set, Idle would go straight on to
    // Go, as Count is still 2.
    RunFrames(5);
    EXPECT_EQ(animator.StateName(), "Idle") << "the trigger was used up";
    EXPECT_THROW(animator.Play("Missing"), ContentError);
    EXPECT_THROW(animator.SetTrigger("Missing"), ContentError);
}

// A skipped effect stands as its clip ends, without the calls it skipped.
TEST_F(AnimationTest, AClipShownAtItsEndMakesNoCalls) {
    Node& node = Build(R"x(<Node component="CallLog">
        <Label name="Word" text="wait"/>
        <Animator>
          <Clip name="Go">
            <Track path="Word" field="at" keys="0: 0,0; 1: 30,60"/>
            <Track path="Word" field="text" keys="0: one; 0.5: two"/>
            <Call at="0.8" handler="Note(late)"/>
          </Clip>
        </Animator></Node>)x")
                     .Clone(root);
    RunFrames(3);
    // Only a few frames have run, so the call at 0.8 is still ahead and the jump to the end passes
    // over it. The frames run afterwards show that it is not made late either.
    node.Get<Animator>().ShowAtEnd();
    EXPECT_NEAR(node.Find("Word").position.x, 30, 0.01);
    EXPECT_NEAR(node.Find("Word").position.y, 60, 0.01);
    EXPECT_EQ(node.Find<Label>("Word").Text(), "two");
    RunFrames(3);
    EXPECT_TRUE(node.Get<CallLog>().calls.empty());
    EXPECT_NEAR(node.Find("Word").position.y, 60, 0.01);
}

TEST_F(AnimationTest, ABrokenClipNamesItsFileAndLine) {
    for (const std::string broken :
         {R"(<Track path="Nobody" field="x" keys="0: 1"/>)", R"(<Track field="wings" keys="0: 1"/>)",
          R"(<Track field="x" keys="1: 0; 0: 1"/>)", R"x(<Call at="1" handler="Nothing"/>)x"}) {
        EXPECT_THAT([&] { Build("<Animator>\n<Clip name=\"A\">" + broken + "</Clip></Animator>"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(".xml:2")));
    }
}

TEST_F(AnimationTest, ParticlesAreEmittedAtTheirRateFallAndFade) {
    auto& particles = Build(R"(<ParticleSystem rate="30" lifetime="1" size="40" gravity="-1" unit="1"
        colorOverLife="0: #00FF00; 1: #00FF00"/>)")
                          .Get<ParticleSystem>();
    RunSeconds(0.5);
    EXPECT_NEAR(particles.Count(), 15, 1);
    EXPECT_EQ(PixelAt(0), "00FF00");
    particles.colorOverLifeEnabled = false;  // the particles keep their white
    RunFrames();
    EXPECT_EQ(PixelAt(0), "FFFFFF");
    particles.colorOverLifeEnabled = true;
    // A square of size 40 reaches 20 from its middle, so more than 21 takes particles that have
    // moved.
    EXPECT_GT(particles.DrawBounds().Top(), 21);
    particles.rate = 0;
    // Longer than the lifetime of 1, so even the particle emitted last has gone.
    RunSeconds(1.1);
    EXPECT_EQ(particles.Count(), 0);
    EXPECT_NE(PixelAt(0), "00FF00");
}

TEST_F(AnimationTest, AVectorAnimationPlaysWithPicturesFromItsSourceOnly) {
    auto& animation = root.AddChild("Vector").Add<VectorAnimation>();
    // Text that is empty, no object, incomplete or of an absurd width is refused with false, not
    // with a throw.
    for (const char* broken : {"", "[]", "{\"w\":1}", R"({"w":1e9,"h":1,"fr":1,"ip":0,"op":5,"layers":[]})"}) {
        EXPECT_FALSE(animation.Load(broken));
    }
    ASSERT_TRUE(animation.Load(kLottie, [](const std::string& name) {
        EXPECT_EQ(name, "back.png");
        return Texture::Create(200, 100, Color::Rgb(0x0000FF));
    }));
    EXPECT_EQ(animation.Size(), Vec2(200, 100));
    // The picture is 200 wide about the middle, so -80 is its column 20, the centre of the 40 wide
    // square at its start. Five frames later the square covers columns 80 to 120, which puts red
    // in the middle and bares the blue backdrop here.
    EXPECT_EQ(PixelAt(-80), "FF0000");
    RunSeconds(0.5);
    EXPECT_EQ(animation.FramesPlayed(), 5);
    EXPECT_EQ(PixelAt(0), "FF0000");
    EXPECT_THAT(PixelAt(-80), testing::StartsWith("0000F"));
}
