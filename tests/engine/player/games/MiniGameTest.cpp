/*
 * Plays the small games that can stand in for the buttons of a choice: tapping, dragging,
 * flicking, a timed pick and a card with two faces. Start reads a story whose selector names the
 * game, waits half a second and returns the game's root node, in which a test finds its pieces by
 * path. The test then acts through the pointer or sets the drag object's fields directly, and
 * ExpectAnswer closes most tests by checking what reached the host and the story.
 */
#include "engine/player/games/DragObject.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Sprite.h"
#include "tests/engine/DialogsTest.h"
#include "tests/engine/player/stage/EffectTest.h"

namespace ScriptEngine {
namespace {

class MiniGameTest : public DialogsTest {
protected:
    // Each game gets the same two choices, Stay and Go, and ExpectAnswer relies on that to tell
    // the message from the index.
    Node& Start(const std::string& game) {
        Script script;
        Ask(script, SelectorStyleType::ANIMATION, {"Stay", "Go"}).Prefab = game;
        Read(script);
        RunSeconds(0.5);
        return ui->Find("Dialogs/Selector/SelectorPrefabDialog").Child(0);
    }

    void ExpectAnswer(int index) {
        EXPECT_EQ(Answer(), index);
        EXPECT_EQ(Message(), index == 0 ? "Stay" : "Go");
        EXPECT_FALSE(NSelectorController::Singleton()->IsShown());
        // The first Answer took the pick, so -1 here means that the game answered once and not
        // twice.
        EXPECT_EQ(Answer(), -1);
    }
};

TEST_F(MiniGameTest, TheFirstTapStands) {
    Node& game = Start("SelectorTap");
    EXPECT_EQ(game.Find<Label>("Pick1/Card/Caption1").Text(), "Go");
    EXPECT_EQ(Answer(), -1);
    Tap(game.Find("Pick1"));
    // The other piece is tapped after the pick is made, and must not replace it.
    TapAt(PointOf(game.Find("Pick0")));
    ExpectAnswer(1);
}

TEST_F(MiniGameTest, ADragPicksOnlyBeyondTheCancelDistance) {
    Node& game = Start("SelectorDrag");
    const Vec2 first = PointOf(game.Find("Pick0"));
    Drag(first, {0, -30});
    TapAt(first);
    // This drag is longer than the one of 100 that picks below, but it goes sideways: the length
    // of the pointer's way alone does not make a pick.
    Drag(first, {120, 0});
    EXPECT_EQ(Answer(), -1);

    DragAndHold(PointOf(game.Find("Pick1")), {0, -100});
    EXPECT_LT(game.Find("Pick1/Piece").position.y, -50);
    EXPECT_EQ(game.Find<Animator>("Pick1").StateName(), "Held");
    Release();
    ExpectAnswer(1);
}

// A release exactly at the cancel distance is cancelled; one just beyond it picks once the piece is back, not before.
TEST_F(MiniGameTest, AReleaseAtTheCancelDistanceIsCancelledAndOneBeyondPicksOnceBack) {
    Node& game = Start("SelectorDrag");
    auto& drag = game.Find<Selector::DragObject>("Pick1");
    const Animator& picked = game.Find<Animator>("Pick1");
    drag._cancelDistance = 50;
    // Sets the piece's place between press and release without moving the pointer, so the distance
    // is exact.
    const auto release = [&](Vec2 at) {
        drag.OnPress(true);
        drag.target->position = at;
        drag.OnPress(false);
    };
    // The distance is the root of 30² + 40², exactly 50, and so still cancelled. With 41 it is
    // about 50.8, just beyond the limit.
    release({30, 40});
    RunSeconds(drag._returnTime + 0.2);
    EXPECT_EQ(picked.GetInt("Selected"), 0);
    release({30, 41});
    // Stops 0.1 seconds before the piece is back; the next 0.2 seconds carry it past that moment,
    // so the pick is pinned to the end of the journey.
    RunSeconds(drag._returnTime - 0.1);
    EXPECT_EQ(picked.GetInt("Selected"), 0) << "only once it is back";
    RunSeconds(0.2);
    EXPECT_EQ(picked.GetInt("Selected"), 1);
    ExpectAnswer(1);
}

// Caught on its way back, the piece picks nothing: the pick that was to follow the journey back would come while the
// reader holds it, and a cancelled drag would count as a pick.
TEST_F(MiniGameTest, APieceCaughtOnItsWayBackPicksNothing) {
    Node& game = Start("SelectorDrag");
    const Vec2 piece = PointOf(game.Find("Pick1"));
    DragAndHold(piece, {0, -100});
    Release();
    RunFrames(2);
    // Two frames after the release the piece is still on its way, so its point is looked up anew
    // instead of using the one where the first drag began.
    DragAndHold(PointOf(game.Find("Pick1/Piece")), {0, 0}, 1);
    // Long enough for a pick left over from the first release to show itself while the piece is
    // held still.
    RunSeconds(1.5);
    EXPECT_EQ(Answer(), -1);
    Release();
}

TEST_F(MiniGameTest, AGamesPickMayLeadStraightToAnotherChoice) {
    Script script;
    ArticleSelector& game = script.Ask({{"Stay", "", 2}, {"Go", "", 2}});
    game.Style = SelectorStyleType::ANIMATION;
    game.Prefab = "SelectorTap";
    script.NextSheet();
    Ask(script, SelectorStyleType::DEFAULT, {"Left", "Right"});
    Read(script);
    RunSeconds(0.5);
    // The game has to make way for the plain buttons of the next sheet at once, as no text stands
    // between the two choices. The two answers differ, 1 and then 0, so one cannot pass for the
    // other.
    Tap(ui->Find("Dialogs/Selector/SelectorPrefabDialog").Child(0).Find("Pick1"));
    EXPECT_EQ(Answer(), 1);
    TapChoice(0);
    EXPECT_EQ(Answer(), 0);
}

TEST_F(MiniGameTest, AFlickPicksOnlyWithinItsAngle) {
    Node& game = Start("SelectorFlick");
    // Neither a flick straight along negative y nor one almost level to the left picks. The last
    // one, {20, 100}, is only about 11 degrees off the positive y axis and does.
    Flick(PointOf(game.Find("Pick0")), {0, -100});
    Flick(PointOf(game.Find("Pick0")), {-100, 20});
    EXPECT_EQ(Answer(), -1);
    Flick(PointOf(game.Find("Pick1")), {20, 100});
    ExpectAnswer(1);
}

// The pointer's angle is measured from the drag's own point, from 0 up to 360 degrees, and both limits count as within.
TEST_F(MiniGameTest, AnAngleAtALimitMovesThePieceAndOneJustOutsideLeavesIt) {
    Node& game = Start("SelectorDrag");
    auto& drag = game.Find<Selector::DragObject>("Pick1");
    drag._range = Selector::DragObject::Range{45, 135};
    const Camera& camera = *Camera::For(drag.GetNode().GetLayer());
    // The angle's centre is the world position mapped once more by the node's world transform, so
    // it need not be where the node stands. The ways below all start from this point.
    const Vec2 origin = drag.GetNode().WorldTransform().Map(drag.GetNode().WorldPosition());
    const Vec2 start = PointOf(drag.GetNode());
    // Turns a place around the origin into a screen point and goes there from the pointer's
    // present place in one step, so that no angle in between is tried.
    const auto moveTo = [&](Vec2 way) { DragOn(camera.WorldToScreen(origin + way) - Input::Pointer(), 1); };
    DragAndHold(start, {0, 1}, 1);
    // {100, 100} lies at 45 degrees and {-100, 100} at 135, both on a limit, and the piece
    // follows. {100, 99} at about 44.7 and {-100, 99} at about 135.3 are outside, so the piece
    // stays where the row before left it. The order of the rows therefore matters.
    for (const auto& [way, place] : std::vector<std::pair<Vec2, Vec2>>{{{100, 100}, {100, 100}},
                                                                       {{100, 99}, {100, 100}},
                                                                       {{-100, 100}, {-100, 100}},
                                                                       {{-100, 99}, {-100, 100}}}) {
        moveTo(way);
        EXPECT_THAT(drag.target->WorldPosition() - origin, IsNear(place.x, place.y, 0.01f)) << way.x << "," << way.y;
    }
    moveTo({-100, -100});
    // An arc tangent alone would give -135 here; the angle is brought into the range from 0 to 360
    // degrees.
    EXPECT_NEAR(drag._degree, 225, 1e-3);
    Release();
}

TEST_F(MiniGameTest, ADragKeepsToItsDirectionAndItsPanel) {
    Node& game = Start("SelectorDrag");
    auto& drag = game.Find<Selector::DragObject>("Pick0");
    drag._direction = Selector::DragObject::E_DIRECTION::DOWN;
    drag.dragEffect = Selector::DragObject::DragEffect::None;
    drag.restrictWithinPanel = true;
    drag.contentRect = game.Find<Widget>("Pick0/Piece/Art/Picture");
    // The region is 200 high around the middle, so its lower edge is at -100.
    game.Add<Panel>().clipRegion = Rect::Around({}, {480, 200});
    // The way up is against the direction DOWN, so the piece must not move at all.
    DragAndHold(PointOf(drag.GetNode()), {0, 80});
    EXPECT_EQ(drag.target->position, Vec2());
    DragOn({0, -280}, 10);
    // The pointer ends 200 below where it took hold, but the picture's lower edge stops at the
    // panel's. The content's edge is what counts, not the piece's position.
    EXPECT_NEAR(drag.contentRect->RectIn(game).Bottom(), -100, 1);
}

TEST_F(MiniGameTest, TimeUpTakesTheFirstChoice) {
    Node& game = Start("SelectorTimed");
    ASSERT_TRUE(RunUntil([&] { return game.Find<Animator>("Pick1").StateName() == "Passed"; }));
    EXPECT_EQ(game.Find<Animator>("Pick0").StateName(), "Picked");
    // Time has made the pick by now, so this tap on the other choice must change nothing.
    TapAt(PointOf(game.Find("Pick1")));
    ExpectAnswer(0);
}

TEST_F(MiniGameTest, APickStopsTheTimer) {
    Node& game = Start("SelectorTimed");
    // Seven seconds are still within the time allowed, so the tap makes the pick and not the
    // clock.
    RunSeconds(7);
    Tap(game.Find("Pick1"));
    RunSeconds(1);
    EXPECT_EQ(game.Find<Animator>("Timer").StateName(), "Stopped");
    ExpectAnswer(1);
}

// The parameter is the index of the expected answer; the cards and states in the game count from
// 1, so face 0 is Card1 and Choice1.
struct TwoFacedTest : MiniGameTest, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Faces, TwoFacedTest, testing::Values(0, 1));

// The screen whitens from the third second of the picked face on.
TEST_P(TwoFacedTest, TheHeartPicksTheFaceThatShows) {
    Node& game = Start("SelectorDoubleSides");
    // Calls the handler directly, without the pointer, so the game itself has to turn the pick
    // down.
    game.Find<TapArea>("Heart").onTap();  // still falling
    const Node& card = game.Find("Card" + std::to_string(GetParam() + 1));
    ASSERT_TRUE(RunUntil([&] { return card.IsActive(); }));
    Tap(game.Find("Heart"));
    const std::string picked = "Choice" + std::to_string(GetParam() + 1);
    ASSERT_TRUE(RunUntil([&] { return game.Get<Animator>().StateName() == picked; }));
    // Half a second into the whitening, which starts at 3 seconds, the white picture should be
    // about half opaque.
    RunSeconds(3.5);
    const auto sprites = game.AllBelow<Sprite>(Node::Search::All);
    const auto white =
        std::ranges::find(sprites, "white_out", [](const Sprite* sprite) { return sprite->GetNode().name; });
    // Ends the test here if the picture is not found, since the iterator is dereferenced next.
    ASSERT_NE(white, sprites.end());
    EXPECT_NEAR((*white)->color.a, 0.5, 0.05);
    ExpectAnswer(GetParam());
}

}  // namespace
}  // namespace ScriptEngine
