#include "platform/core/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "tests/support/PixelTest.h"

namespace {

using WidgetTest = PixelTest;

MATCHER_P(Covers, rect, "") {
    *result_listener << arg.x << ',' << arg.y << ' ' << arg.width << 'x' << arg.height;
    return (arg.Center() - rect.Center()).Length() + (arg.Size() - rect.Size()).Length() < 0.1f;
}

TEST_F(WidgetTest, RootFitsTheDesignAndAnchorsFollowTheScreen) {
    Widget& bar = Put<Widget>(stage);
    bar.SetHeight(50);
    bar.anchors.Stretch(stage, {10, 0});
    bar.anchors.top = {};
    Screen::Resize(960, 2000);
    RunFrames();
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
    label.anchors.left = {stage, 0, 20};
    label.anchors.right = {stage, 0.5f, 0};
    label.anchors.top = {stage, 1, -20};
    bubble.anchors.Stretch(label.GetNode(), {-10, -10});
    RunFrames();
    EXPECT_THAT(bubble.RectIn(stage), Covers(Rect::FromEdges(-230, 357, 10, 417)));
}

TEST_F(WidgetTest, AnAnchoredClipStaysPutWhileItsPanelScrolls) {
    Panel& panel = Put<Panel>(stage);
    panel.clipping = Panel::Clipping::Hard;
    panel.anchors.Stretch(stage, {0, 100});
    panel.GetNode().position.y = 333;
    panel.clipOffset.y = -333;
    RunFrames();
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
    EXPECT_THAT(*Widget::BoundsBelow(stage, stage), Covers(Rect::FromEdges(-50, -150, 200, 50)));
}

}  // namespace
