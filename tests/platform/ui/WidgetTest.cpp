/*
 * Checks where widgets, labels and panels end up once anchors, screen size, scale and hiding are
 * taken into account. Anchors take effect when a frame runs, so the tests that use them run one
 * before they compare. Rectangles are read either in screen pixels from the lower left or in the
 * stage's own units from its middle; on the default screen the stage reaches from -240 to 240 and
 * from -427 to 427.
 */
#include "platform/core/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "tests/support/PixelTest.h"

namespace {

using WidgetTest = PixelTest;

MATCHER_P(Covers, rect, "") {
    *result_listener << arg.x << ',' << arg.y << ' ' << arg.width << 'x' << arg.height;
    // The distance between the centres and the difference in size share one tolerance of 0.1,
    // which takes up rounding.
    return (arg.Center() - rect.Center()).Length() + (arg.Size() - rect.Size()).Length() < 0.1f;
}

TEST_F(WidgetTest, RootFitsTheDesignAndAnchorsFollowTheScreen) {
    Widget& bar = Put<Widget>(stage);
    bar.SetHeight(50);
    bar.anchors.Stretch(stage, {10, 0});
    bar.anchors.Tie(Anchors::Edge::Top, {});
    Screen::Resize(960, 2000);
    RunFrames();
    // The smaller ratio sets the scale: 960 / 480 = 2 against 2000 / 854, so 1000 units are in
    // view and the bar's inset of 10 becomes 20 pixels. At 640 by 854 the height decides, with a
    // scale of 1.
    EXPECT_EQ(stage.Get<Root>().ActiveHeight(), 1000);
    EXPECT_THAT(Placement::Of(bar.GetNode()).rect, Covers(Rect{20, 0, 920, 100}));

    Screen::Resize(640, 854);
    RunFrames();
    EXPECT_THAT(bar.RectIn(stage), Covers(Rect{-310, -427, 620, 50}));
}

TEST_F(WidgetTest, AnchorsReachTargetsLaterInTheTreeWithinOneFrame) {
    Widget& bubble = Put<Widget>(stage);
    Label& label = Put<Label>(stage);
    label.SetText("A line that is too long for its narrow column");
    label.anchors.Tie(Anchors::Edge::Left, {stage, 0, 20});
    label.anchors.Tie(Anchors::Edge::Right, {stage, 0.5f, 0});
    label.anchors.Tie(Anchors::Edge::Top, {stage, 1, -20});
    bubble.anchors.Stretch(label.GetNode(), {-10, -10});
    RunFrames();
    // The label spans -220 to 0 and hangs 40 down from 407 once its text has wrapped; the bubble,
    // earlier in the tree, adds 10 around it in the same frame.
    EXPECT_THAT(bubble.RectIn(stage), Covers(Rect::FromEdges(-230, 357, 10, 417)));
}

TEST_F(WidgetTest, AnchorsHoldAsTheTreeChangesBetweenFrames) {
    Widget& early = Put<Widget>(stage);
    RunFrames();
    // Anchors given to a widget already on screen, and to widgets shown, added or unparked since the frame before.
    early.anchors.Stretch(stage, {10, 10});
    Node& group = stage.AddChild("Group");
    group.SetActive(false);
    Widget& shown = Put<Widget>(group);
    shown.anchors.Stretch(stage, {20, 20});
    Node& shelf = stage.AddChild("Shelf");
    shelf.Park(std::nullopt);
    Widget& unparked = Put<Widget>(shelf);
    unparked.anchors.Stretch(stage, {30, 30});
    RunFrames();
    EXPECT_THAT(early.RectIn(stage), Covers(Rect::FromEdges(-230, -417, 230, 417)));

    group.SetActive(true);
    shelf.Unpark();
    Widget& added = Put<Widget>(stage);
    added.anchors.Stretch(early.GetNode(), {5, 5});
    RunFrames();
    EXPECT_THAT(shown.RectIn(stage), Covers(Rect::FromEdges(-220, -407, 220, 407)));
    EXPECT_THAT(unparked.RectIn(stage), Covers(Rect::FromEdges(-210, -397, 210, 397)));
    EXPECT_THAT(added.RectIn(stage), Covers(Rect::FromEdges(-225, -412, 225, 412)));

    // A widget destroyed between frames is forgotten, not touched.
    early.GetNode().DestroyNow();
    RunFrames();
    EXPECT_THAT(added.RectIn(stage), Covers(Rect::FromEdges(-225, -412, 225, 412)));
}

TEST_F(WidgetTest, AnAnchoredClipStaysPutWhileItsPanelScrolls) {
    Panel& panel = Put<Panel>(stage);
    panel.clipping = Panel::Clipping::Hard;
    panel.anchors.Stretch(stage, {0, 100});
    panel.GetNode().position.y = 333;
    panel.clipOffset.y = -333;
    RunFrames();
    // The offset cancels the move of 333, so the clip keeps the full width and 854 - 2 * 100 = 654
    // of the height.
    EXPECT_THAT(Placement::Of(panel.GetNode()).clip, Covers(Rect{0, 100, 480, 654}));
}

TEST_F(WidgetTest, BoundsSkipWhatIsHiddenOrDoomedAndSurviveAPivotChange) {
    EXPECT_FALSE(Widget::BoundsBelow(stage, stage));
    Picture& scaled = Box(stage, kRed, {100, 0});
    scaled.GetNode().scale = {2, 1};
    scaled.SetPivotInPlace(Pivot::TopRight);
    Box(stage, kRed, {0, -100});
    Box(stage, kRed, {900, 0}).SetActive(false);
    Box(stage, kRed, {0, 900}).GetNode().Destroy();
    // The scaled box is 200 wide and reaches from 0 to 200 in spite of its new pivot; the second
    // box adds the left and lower edges. The hidden box and the one waiting to be destroyed leave
    // no trace.
    EXPECT_THAT(*Widget::BoundsBelow(stage, stage), Covers(Rect::FromEdges(-50, -150, 200, 50)));
}

}  // namespace
