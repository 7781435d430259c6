/*
 * Hands articles to one picture layer of a freshly built stage, lets the frames run, and reads
 * back the layer's position, size, colour and pixels. An article is a picture plus a list of acts,
 * and Setup starts those acts; IsActive then tells whether the layer still holds the story, which
 * is not the same as whether something still moves. Most numbers below follow from the 800 by 450
 * landscape stage, a 100 by 200 picture and 30 frames a second.
 */
#include "engine/player/stage/Bezier.h"
#include "tests/engine/player/stage/EffectTest.h"

namespace ScriptEngine {
namespace {

struct ImageEffectTest : EffectTest {
    // Looks the layer up in the scene on each call, so a stage has to be built before the first
    // use.
    static ImageEffect& Layer() { return LayerOf<ImageEffect>("main-images/base_c"); }
    static Vec2 Position() { return Layer().GetNode().position; }

    template <class Sequence>
    static Sequence& AddSequence(Unit& image, float span, std::vector<Point> passes) {
        // The image keeps the act; the reference is handed back so that a test can set its group
        // or add a pass before Setup.
        Sequence& sequence = image.Add<Sequence>();
        sequence.Span = span;
        sequence.Passes = std::move(passes);
        return sequence;
    }

    static std::shared_ptr<ArticleImage> Still(Color color) {
        auto image = Plain(color);
        image->Add<ActFix>();
        return image;
    }

    static bool RunWhileBusy() {
        // False when the layer is still busy as RunUntil gives up, so callers assert the result
        // instead of going on with a half-finished act.
        return RunUntil([] { return !Layer().IsActive(); });
    }
};

TEST_F(ImageEffectTest, PlacesAndSizesAPictureByItsFix) {
    BuildLandscape();
    // A scale is a share of the stage, and a zero side follows the picture's own shape: {0, 1} is
    // 450 high and so 225 wide, while {0, 0} keeps 100 by 200. LEFT lies a quarter of the width
    // from the middle, BOTTOM a quarter of the height. The last row shows the limits: a huge width
    // ends at 100000 and a negative height at 0.
    const struct {
        AnchorType anchor;
        Vec2 scale, position, size;
    } cases[] = {{AnchorType::CENTER, {0, 0}, {0, 0}, {100, 200}},
                 {AnchorType::LEFT, {0, 1}, {-200, 0}, {225, 450}},
                 {AnchorType::MORE_RIGHT, {0.25, 0}, {400, 0}, {200, 400}},
                 {AnchorType::BOTTOM, {0.5, 0.5}, {0, -112.5}, {400, 225}},
                 {AnchorType::CENTER, {1e30, -1}, {0, 0}, {100000, 0}}};
    for (const auto& [anchor, scale, position, size] : cases) {
        auto image = Plain(kRed);
        image->Add<ActFix>(FarType::BASE_C, anchor, scale.y).WidthScale = scale.x;
        Layer().Setup(image);
        EXPECT_FALSE(Layer().IsActive());
        RunFrames();
        EXPECT_THAT(Position(), IsNear(position.x, position.y, 0));
        EXPECT_THAT(Layer().Get<Picture>().Size(), IsNear(size.x, size.y, 0));
    }
}

TEST_F(ImageEffectTest, AVerticalCrowdStandsLowerAndFurtherApart) {
    BuildVertical();
    auto image = Plain(kRed);
    image->CharaCount = 3;
    image->Layer = 2;
    image->Add<ActFix>(FarType::BASE_C, AnchorType::LEFT);
    Layer().Setup(image);
    RunFrames();
    // 168 is 0.35 of the 480 wide stage, where a quarter of it would be 120.
    EXPECT_THAT(Position(), IsNear(-168, -60, 0.01));
    EXPECT_THAT(Layer().Get<Picture>().Size(), IsNear(480, 960, 0));
    EXPECT_EQ(Layer().Get<Picture>().depth, 31);
}

TEST_F(ImageEffectTest, ASleepKeepsTheOldPictureAndHoldsTheStory) {
    BuildLandscape();
    Layer().Setup(Still(kRed));
    auto late = Plain(kBlue);
    late->Add<ActSleep>().Span = 2;
    late->Add<ActFix>();
    Layer().Setup(late);
    RunSeconds(1.9);
    EXPECT_TRUE(Layer().IsActive());
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    ASSERT_TRUE(RunWhileBusy());
    EXPECT_THAT(At(0, 0), LooksLike(kBlue));

    Layer().Setup(std::static_pointer_cast<ArticleImage>(late->Clone()));
    // The new sleep is called off at once. Three seconds outlast its span of two, so a sleep left
    // running would have brought the blue picture back by the check.
    Layer().Setup(nullptr);
    RunSeconds(3);
    EXPECT_FALSE(Layer().EffectTexture()) << "A cleared layer woke from its sleep";
}

TEST_F(ImageEffectTest, AMoveEasesToItsAnchorAndAShakeReturnsWithoutHolding) {
    BuildLandscape();
    auto moving = Plain(kRed);
    moving->Add<ActMove>().Destination = AnchorType::RIGHT;
    Layer().Setup(moving);
    RunSeconds(0.75);
    // The move goes 200 units and is half way at 1.5 s, so this is a quarter of its time: 200 * (1
    // - cos 45°) / 2 is about 29, where an even pace would give 50.
    EXPECT_THAT(Position(), IsNear(29, 0, 3));
    RunSeconds(0.75);
    EXPECT_THAT(Position(), IsNear(100, 0, 4));
    ASSERT_TRUE(RunWhileBusy());
    EXPECT_THAT(Position(), IsNear(200, 0, 0));

    auto shaking = Plain(kRed);
    shaking->Add<ActShake>().Direction = DirectionType::VERTICAL;
    Layer().Setup(shaking);
    RunFrames(4);
    EXPECT_THAT(Position(), IsNear(0, 22, 2));
    // The picture is still off its place here, yet the layer is free: a shake does not hold the
    // story.
    EXPECT_FALSE(Layer().IsActive());
    RunSeconds(2);
    EXPECT_THAT(Position(), IsNear(0, 0, 0));
}

TEST_F(ImageEffectTest, SequencesRunSideBySideThroughTheirPasses) {
    BuildLandscape();
    auto image = Plain(kRed);
    // With no span the scale takes its last pass at once, and the rotation's single pass leaves it
    // nothing to travel. The tilt of 60 degrees halves the height, so 3 shows as 1.5 before any
    // frame has run.
    AddSequence<ActScaleSequence>(*image, 0, {{1, 1}, {2, 3}});
    AddSequence<ActRotationSequence>(*image, 5, {{60, 0, 90}});
    // Three passes make two legs that share the 2 s, one second each. Passes are shares of the
    // stage: 0.25 * 800 is 200 and 0.2 * 450 is 90.
    AddSequence<ActMoveSequence>(*image, 2, {{0, 0}, {0.25f, 0}, {0.25f, 0.2f}});
    Layer().Setup(image);
    EXPECT_THAT(Layer().GetNode().scale, IsNear(2, 1.5, 1e-5));  // tilted to half its height
    EXPECT_EQ(Layer().GetNode().Rotation(), 90);
    RunFrames(31);
    EXPECT_THAT(Position(), IsNear(200, 0, 1));
    RunSeconds(1.2);
    EXPECT_THAT(Position(), IsNear(200, 90, 0));
    EXPECT_FALSE(Layer().IsActive());
}

TEST_F(ImageEffectTest, AFadeOutNeverFallsOnTheNextPicture) {
    BuildLandscape();
    // Spans of whole frames leave the smallest residues.
    for (int frames = 1; frames <= 24; ++frames) {
        auto leaving = Plain(kRed);
        AddSequence<ActColorSequence>(*leaving, frames / 30.0f, {{1, 1, 1, 1}, {1, 1, 1, 0.5f}, {1, 1, 1, 0}});
        Layer().Setup(leaving);
        ASSERT_TRUE(RunWhileBusy());
        // Compared exactly, since any remainder of the fade would leave a ghost of the picture.
        EXPECT_EQ(Layer().Get<Picture>().color.a, 0);
        Layer().Setup(Still(kBlue));
        RunFrames(3);
        EXPECT_EQ(Layer().Get<Picture>().color.a, 1) << frames;
    }
}

TEST_F(ImageEffectTest, AnActOfTheSameGroupLetsTheRunningOneGoOn) {
    BuildLandscape();
    for (float destination : {0.25f, -0.25f}) {
        auto image = Plain(kRed);
        auto& pan = AddSequence<ActMoveSequence>(*image, 1, {{0, 0}, {destination, 0}});
        pan.Group = "pan";
        // Both pans are of one group and shallow, so the second article does not start its own.
        // The first, 1 s long, ends at 200 within the 1.2 s of both rounds; a restart would be on
        // its way to -200.
        pan.NeedShallow = true;
        Layer().Setup(image);
        RunSeconds(0.6);
    }
    EXPECT_THAT(Position(), IsNear(200, 0, 0));
}

// A move that has ended keeps its act in its slot, so the very same act in the next article is not run again.
TEST_F(ImageEffectTest, AMoveThatHasEndedIsNotRunAgainByTheSameAct) {
    BuildLandscape();
    auto first = Plain(kRed);
    auto& move = first->Add<ActMove>();
    move.Destination = AnchorType::RIGHT;
    Layer().Setup(first);
    RunSeconds(3.5);
    EXPECT_THAT(Position(), IsNear(200, 0, 0));
    auto again = Plain(kBlue);
    again->Add<ActFix>();
    // Adds the very same act object, not a copy. If it ran again, the picture would be about 50
    // units to the right after one second.
    again->UnitsAdd(first->Units.back());
    Layer().Setup(again);
    RunSeconds(1);
    EXPECT_THAT(Position(), IsNear(0, 0, 0)) << "the same act ran again";
    EXPECT_FALSE(Layer().IsActive());
}

TEST_F(ImageEffectTest, EachCurveOfAPathTakesTheWholeSpan) {
    BuildLandscape();
    auto image = Plain(kRed);
    const std::vector<Point> through{{0, 0}, {100, 100}, {200, 0}};
    // Three points give two curves, and the extra point {7, 7} becomes the last pass, where the
    // picture comes to rest.
    AddSequence<ActMoveBezier>(*image, 1, GenerateBezier4Points(through)).Add({7, 7});
    Layer().Setup(image);
    RunFrames(15);
    EXPECT_THAT(Position(), IsNear(23.5, 50, 0.1));
    RunFrames(15);
    EXPECT_THAT(Position(), IsNear(100, 100, 0.1));
    RunFrames(2);
    // The layer is free after one span although the second curve is still to come.
    EXPECT_FALSE(Layer().IsActive());
    RunSeconds(1);
    EXPECT_THAT(Position(), IsNear(7, 7, 0));
}

TEST_F(ImageEffectTest, ASwapLoopsUntilAnArticleWithoutOne) {
    BuildLandscape();
    auto image = Plain(kRed);
    const ActFix place;
    // 15 frames of the first picture and 5 of the second make a loop of 20, so 40 frames show the
    // second about 10 times.
    image->Add<ActSwap>(&place, Plain(kBlue)->Name, 15, 5);
    Layer().Setup(image);
    int second = 0;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        second += Layer().EffectTexture()->GetPixel(0, 0) == kBlue;
    }
    EXPECT_NEAR(second, 10, 1);
    Layer().Setup(Still(kGreen));
    // Had the loop gone on, this frame would fall in the blue part of its third round.
    RunFrames(17);
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
}

}  // namespace
}  // namespace ScriptEngine
