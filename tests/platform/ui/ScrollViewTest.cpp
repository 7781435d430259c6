/*
 * Drives a scroll view with simulated drags, flicks, wheel turns and calls from code, and checks
 * where its node comes to rest, what its bar shows and which events are logged. The fixture holds
 * a 400 by 400 view, a column of rows below it in the tree and a bar tied to the view. A test
 * fills the column, moves it and compares positions worked out from the row heights. Y grows
 * upward, so scrolling towards later rows raises the view's node.
 */
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/ControlsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CountsUpdates : public Component {
public:
    int updates = 0;

protected:
    void OnUpdate() override { ++updates; }
};
REGISTER_COMPONENT(CountsUpdates);

std::vector<std::string> fetched;

// The origin is taken by value because the coroutine still needs it after its wait, when the
// caller's string may be gone. The wait makes the picture arrive a frame late.
TaskOf<TexturePtr> Fetch(std::string origin, Vec2) {
    fetched.push_back(origin);
    co_await NextFrame();
    TexturePtr texture = Texture::Create(4, 4);
    texture->origin = origin;
    co_return texture;
}

/// A view 400 high, with rows of 100 from its top.
class ScrollViewTest : public ControlsTest {
protected:
    ScrollViewTest() {
        view.SetBar(&bar);
        view.onDragStart.Add(Logs("start"));
        view.onDragEnd.Add(Logs("end"));
        view.onStopped.Add(Logs("stopped"));
        rows.position = {0, 150};
        rows.Add<Grid>().axis = Axis::Vertical;
    }

    void Fill(int count) {
        for (int i = 0; i < count; ++i) AddArea(rows, "row" + std::to_string(i), {200, 100});
        RunFrames();
    }
    float Y() const { return view.GetNode().position.y; }
    void Rest() {
        // A failed ASSERT leaves only this method, so the calling test still goes on.
        ASSERT_TRUE(RunUntil([&] { return !view.IsMoving(); }));
    }

    ScrollView& view = AddScrollView(root, {400, 400});
    Node& rows = view.GetNode().AddChild("Rows");
    ScrollBar& bar = root.AddChild("Bar").Add<ScrollBar>();
};

TEST_F(ScrollViewTest, ADragOnARowOrBesideItScrollsAndIsNoTap) {
    Fill(20);
    for (float x : {0, 150}) {
        const float before = Y();
        // Rows are 200 wide, so 150 to the side is past a row's edge at 100 but within the view's
        // at 200.
        Drag(kMiddle + Vec2(x, 50), {0, 120});
        Rest();
        EXPECT_NEAR(Y() - before, 120, 0.01);
        EXPECT_THAT(TakeLog(), ElementsAre("start", "end", "stopped"));
    }
    EXPECT_NEAR(view.Get<Panel>().clipOffset.y, -240, 0.01);
    // After two drags Y is 240. Row 4 then lies at 150 - 400 + 240 = -10 and covers the middle.
    TapAt(kMiddle);
    EXPECT_THAT(TakeLog(), ElementsAre("row4"));

    AddArea(root, "cover", {480, 854}).GetNode().Add<Panel>().depth = 1;
    Drag(kMiddle, {0, 120});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ScrollViewTest, AFlickCarriesOnAndAPressStopsItWithoutATap) {
    Fill(50);
    Flick(kMiddle, {0, 150});
    RunFrames(8);
    EXPECT_GT(Y(), 300);
    // This tap lands on a row while the list is still moving, so it stops the list and logs no row
    // name.
    TapAt(kMiddle);
    const float caughtAt = Y();
    RunFrames(10);
    EXPECT_EQ(Y(), caughtAt);
    EXPECT_THAT(log, ElementsAre("start", "end", "stopped"));
}

TEST_F(ScrollViewTest, TheBarReachesExactlyOneAndShrinksOnOverPull) {
    Fill(7);
    EXPECT_EQ(bar.Value(), 0);
    Flick(kMiddle, {0, 190});
    Rest();
    EXPECT_EQ(bar.Value(), 1);
    // Seven rows make 700, of which 400 show: the list ends at Y 300 and the bar's size is 400 /
    // 700.
    EXPECT_NEAR(Y(), 300, 0.02);
    const float size = bar.Size();
    EXPECT_FLOAT_EQ(size, 4 / 7.0f);

    DragAndHold(kMiddle, {0, 100});
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_LT(bar.Size(), size);
    Release();
    Rest();
    EXPECT_EQ(bar.Size(), size);

    // Ten rows now make 1000, so the end moves to 600 and the unchanged Y of 300 is half of it.
    Fill(3);
    view.GetNode().Find<Grid>("Rows").Reposition();
    RunFrames();
    EXPECT_NEAR(bar.Value(), 0.5, 0.001);
}

TEST_F(ScrollViewTest, AShortListIsAtItsEndWhilePulledAndSpringsBack) {
    Fill(2);
    DragAndHold(kMiddle, {0, 80});
    EXPECT_EQ(bar.Value(), 1);
    DragOn({}, 3);
    Release();
    RunFrames(2);
    ASSERT_TRUE(view.SpringTarget());
    EXPECT_NEAR(view.SpringTarget()->y, 0, 0.01);
    Rest();
    EXPECT_NEAR(Y(), 0, 0.01);
    EXPECT_EQ(bar.Value(), 0);
}

TEST_F(ScrollViewTest, WithoutTheSpringTheListStopsAtItsEnd) {
    Fill(6);
    for (auto effect : {ScrollView::DragEffect::None, ScrollView::DragEffect::Momentum}) {
        view.dragEffect = effect;
        view.ResetPosition();
        Flick(kMiddle, {0, 150});
        RunFrames(5);
        // Six rows end at 600 - 400 = 200. Without momentum the list stays where the drag of 150
        // left it; with momentum it runs on and halts at 200.
        EXPECT_NEAR(Y(), effect == ScrollView::DragEffect::None ? 150 : 200, 0.01);
        EXPECT_FALSE(view.IsMoving());
    }
}

TEST_F(ScrollViewTest, CodeCanPlaceTheListBeforeItsGridHasStarted) {
    rows.position.y -= 16;
    for (int i = 0; i < 10; ++i) AddWidget(rows, "row", {200, 100});
    bar.onChange.Add(Logs("change"));
    bar.SetValue(1);
    // 16 of margin and ten rows of 100, less the 400 in view, give 616.
    EXPECT_NEAR(Y(), 616, 0.01);
    bar.SetValue(0.5f, Notify::No);
    RunFrames(2);
    EXPECT_THAT(log, ElementsAre("change"));
    view.ResetPosition();
    EXPECT_NEAR(Y(), 0, 0.01) << "the margin before the first row is kept";

    view.SpringTo({0, 500});
    RunFrames(3);
    view.StopMoving();
    const float stoppedAt = Y();
    RunFrames(5);
    EXPECT_EQ(Y(), stoppedAt);
    EXPECT_TRUE(stoppedAt > 0 && stoppedAt < 500);
}

TEST_F(ScrollViewTest, TheLinkCanBeCutAndRestoredInMidDrag) {
    Fill(20);
    TapArea& block = rows.Add<TapArea>();
    block.SetScroller(nullptr);
    DragAndHold(kMiddle + Vec2(0, 50), {0, 60});
    // The 60 dragged while the link was cut is not made up later: once the link is restored, Y
    // becomes 40 and not 100.
    EXPECT_EQ(Y(), 0);
    block.RestoreScroller();
    DragOn({0, 40});
    EXPECT_NEAR(Y(), 40, 0.01);

    rows.DestroyChildren();
    Fill(20);
    rows.Get<Grid>().Reposition();
    DragOn({0, 40});
    EXPECT_NEAR(Y(), 80, 0.01) << "the drag outlives the row that it began on";
    // Switching the view off ends the drag, which is why the log has its end although Release was
    // not called.
    view.SetEnabled(false);
    DragOn({0, 40});
    EXPECT_NEAR(Y(), 80, 0.01);
    EXPECT_THAT(log, ElementsAre("start", "end", "stopped"));
}

TEST_F(ScrollViewTest, NestedViewsShareDragsByDirection) {
    Fill(20);
    ScrollView& strip = AddScrollView(view.GetNode(), {400, 100});
    strip.axis = Axis::Horizontal;
    AddArea(strip.GetNode(), "tile", {1000, 100}, {300, 0});
    // The larger part of a drag picks its view: -90 across goes to the strip, 70 up goes to the
    // outer list, and the smaller part of both drags is dropped.
    Drag(kMiddle, {-90, 20});
    Drag(kMiddle, {-20, 70});
    EXPECT_NEAR(strip.GetNode().position.x, -90, 0.01);
    EXPECT_NEAR(Y(), 70, 0.01);
}

TEST_F(ScrollViewTest, TheWheelScrollsAsADragWould) {
    Fill(6);
    Input::Wheel(kMiddle, {0, 60});
    RunFrames(2);
    Input::Wheel(kMiddle, {0, 60});
    RunFrames();
    Rest();
    EXPECT_NEAR(Y(), 120, 0.01);
    EXPECT_THAT(log, ElementsAre("start", "end", "stopped"));

    const float size = bar.Size();
    Input::Wheel(kMiddle, {0, 900});
    RunFrames(3);
    EXPECT_LT(bar.Size(), size);
    Rest();
    EXPECT_NEAR(Y(), 200, 0.02);
}

TEST_F(ScrollViewTest, ADragEndsWithTheNearestChildInTheMiddle) {
    Fill(10);
    const CenterOnChild& centerer = rows.Add<CenterOnChild>();
    Drag(kMiddle, {0, 130});
    Rest();
    // Dragged by 130, row 3 lies at -20 and row 2 at 80. Row 3 is nearer, so the list goes 20
    // further.
    EXPECT_EQ(centerer.Centered(), &rows.Child(3));
    EXPECT_NEAR(PointOf(rows.Child(3)).y, kMiddle.y, 0.01);
    EXPECT_THAT(log, ElementsAre("start", "end", "stopped"));
}

TEST_F(ScrollViewTest, TheHandleShowsThePlaceAndCanBeDragged) {
    Fill(8);
    bar.GetNode().position = {220, 0};
    bar.GetNode().Add<Widget>().SetSize(10, 400);
    bar.GetNode().Add<TapArea>();
    bar.fill = AddWidget(bar.GetNode(), "Handle", {6, 6});
    RunFrames();
    // Half of the 800 shows, so the handle is half of the 400 track. It has 200 to travel; moved
    // by 100, it puts the list at half of its range of 400.
    EXPECT_EQ(bar.fill->Size(), Vec2(6, 200));
    Drag(PointOf(bar.fill->GetNode()) + Vec2(0, 30), {0, -100});
    EXPECT_NEAR(Y(), 200, 0.01);
    EXPECT_NEAR(PointOf(bar.fill->GetNode()).y, kMiddle.y, 0.01);
}

TEST_F(ScrollViewTest, ItemsFarFromTheViewRestAndGiveBackTheirPicturesUntilTheyComeNear) {
    // Undoes the static hook even when an ASSERT leaves the test early, so that later tests do not
    // fetch through it.
    const auto restore = Finally([] {
        Picture::fetch = nullptr;
        fetched.clear();
    });
    Picture::fetch = Fetch;
    for (int i = 0; i < 60; ++i) AddArea(rows, "row" + std::to_string(i), {200, 100});
    Node& last = rows.Child(59);
    CountsUpdates& counter = last.Add<CountsUpdates>();
    Picture& picture = AddWidget<Picture>(last, "Cover", {80, 80});
    picture.texture = Texture::Create(4, 4);
    picture.texture->origin = "cover-59";
    RunFrames(3);
    EXPECT_FALSE(rows.Child(1).IsParked());
    EXPECT_TRUE(last.IsParked());
    const int updatesBefore = counter.updates;
    RunFrames(5);
    EXPECT_EQ(counter.updates, updatesBefore);
    EXPECT_EQ(picture.texture, nullptr);
    EXPECT_TRUE(picture.IsGivenBack());

    // The list keeps its whole length meanwhile, and what comes near is back before it is in view.
    view.SetAmount(1);
    EXPECT_NEAR(Y(), 60 * 100 - 400, 0.01);
    RunFrames(2);
    EXPECT_FALSE(last.IsParked());
    EXPECT_TRUE(rows.Child(0).IsParked());
    EXPECT_GT(counter.updates, updatesBefore);
    EXPECT_THAT(fetched, ElementsAre("cover-59"));
    ASSERT_NE(picture.texture, nullptr);
    EXPECT_EQ(picture.texture->origin, "cover-59");

    // A tap reaches an item that came back, and a list told to keep all brings every item back.
    TapAt(PointOf(rows.Child(57)));
    EXPECT_THAT(TakeLog(), ElementsAre("row57"));
    view.keepsAround = 0;
    RunFrames();
    EXPECT_FALSE(rows.Child(0).IsParked());
}

}  // namespace
