/*
 * Sends pointer and key events at areas laid over the middle of the screen and checks which area
 * hears them and in what order. Areas write to a shared log: AddArea makes a tap log the area's
 * name, and further events are logged where a test adds them. TakeLog is used between steps, so
 * each step is compared on its own.
 */
#include "platform/ui/Camera.h"
#include "tests/support/ControlsTest.h"

using testing::ElementsAre;

namespace {

class InputTest : public ControlsTest {
protected:
    TapArea& AddLoggedArea() {
        TapArea& area = AddArea(root, "tap", {100, 100});
        area.onPress.Add(Logs("press"));
        area.onRelease.Add(Logs("release"));
        area.onDragStart.Add(Logs("dragStart"));
        area.onDragEnd.Add(Logs("dragEnd"));
        return area;
    }
};

TEST_F(InputTest, ATapGoesToTheTopmostArea) {
    AddArea(root, "first", {100, 100});
    AddArea(root, "later", {100, 100});
    TapAt(kMiddle);
    // At equal depth the area added later wins; a greater widget depth then lifts the first above
    // it.
    root.Find<Widget>("first").depth = 5;
    TapAt(kMiddle);

    Node& panel = root.AddChild("Panel");
    panel.Add<Panel>().depth = 1;
    // The panel's depth is compared before the widget's, so -9 inside a panel of depth 1 still
    // beats 5 outside it.
    AddArea(panel, "panel", {100, 100}).Get<Widget>().depth = -9;
    TapAt(kMiddle);

    root.Add<Camera>();
    Node& popups = root.AddChild("Popups");
    popups.SetLayer("Popup");
    // The camera's depth outranks both: this area has no raised panel or widget, yet it covers the
    // rest.
    popups.Add<Camera>().depth = 1;
    AddArea(popups, "camera", {100, 100});
    TapAt(kMiddle);
    EXPECT_THAT(log, ElementsAre("later", "first", "panel", "camera"));
}

TEST_F(InputTest, AnAreaThatCannotBeSeenLetsTapsThrough) {
    const std::map<std::string, std::function<void(TapArea&, Panel&)>> cases = {
        {"disabled", [](TapArea& area, Panel&) { area.SetEnabled(false); }},
        {"hidden", [](TapArea& area, Panel&) { area.SetActive(false); }},
        {"faded", [](TapArea&, Panel& panel) { panel.alpha = 0; }},
        {"clipped",
         [](TapArea&, Panel& panel) {
             // Moves the clipping window aside, so the middle of the cover is cut away.
             panel.clipOffset = {170, 0};
         }},
        {"resized",
         [](TapArea& area, Panel&) {
             // Now 20 wide and centred on 30, the area spans 20 to 40 and misses the middle.
             area.size = Vec2(20, 20), area.center = {30, 0};
         }},
    };
    const TapArea& under = AddArea(root, "under", {50, 50});
    for (const auto& [name, change] : cases) {
        Panel& panel = root.AddChild("Cover").Add<Panel>();
        panel.clipping = Panel::Clipping::Hard;
        TapArea& cover = AddArea(panel.GetNode(), "cover", {100, 100});
        // The smaller area lies wholly beneath the cover, so no point of it can be reached until
        // the change is made.
        EXPECT_FALSE(Input::ReachablePoint(under)) << name;
        change(cover, panel);
        TapAt(kMiddle);
        EXPECT_THAT(TakeLog(), ElementsAre("under")) << name;
        // Removed at once, so that this cover does not block the next case.
        panel.GetNode().DestroyNow();
    }
}

TEST_F(InputTest, ASlipIsStillATapButADragIsNot) {
    Vec2 dragged;
    AddLoggedArea().onDrag.Add([&](Vec2 pixels) { dragged += pixels; });
    Drag(kMiddle, {5, 5});
    EXPECT_THAT(TakeLog(), ElementsAre("press", "release", "tap"));
    EXPECT_EQ(dragged, Vec2());

    DragAndHold(kMiddle, {200, 0});
    // The whole 200 pixels are reported, including the first stretch that could still have been a
    // slip, and although the pointer has left the area.
    EXPECT_EQ(dragged, Vec2(200, 0));
    // Coming back to the starting point does not turn a drag into a tap again.
    DragOn({-200, 0});
    Release();
    EXPECT_THAT(TakeLog(), ElementsAre("press", "dragStart", "dragEnd", "release"));
}

TEST_F(InputTest, APressThatIsInterruptedIsNoTap) {
    TapArea& area = AddLoggedArea();
    DragAndHold(kMiddle, {});
    Input::PointerCancel();
    RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre("press", "release"));

    DragAndHold(kMiddle, {});
    // An area that appears on top between press and release takes the tap away, but the pressed
    // area still hears its release.
    Node& guard = AddArea(root, "guard", {500, 500}).GetNode();
    Release();
    EXPECT_THAT(TakeLog(), ElementsAre("press", "release"));

    guard.DestroyNow();
    // The area destroys itself while its own press is being handled. The logger was added first
    // and so still runs, and neither drag nor release may reach the area afterwards.
    area.onPress.Add([&] { area.GetNode().DestroyNow(); });
    Drag(kMiddle, {50, 0});
    EXPECT_THAT(TakeLog(), ElementsAre("press"));
}

TEST_F(InputTest, PollingSeesEachPressAndReleaseWhereItHappened) {
    // All four events are queued before any frame runs, and the frames then spread them out.
    Input::PointerDown({10, 20});
    Input::PointerMove({40, 20});
    Input::PointerUp({70, 20});
    Input::PressKey(Input::Key::Back);
    const auto next = [] {
        RunFrames();
        return std::tuple(Input::Pointer().x, Input::WasPressed(), Input::IsPressed(), Input::WasReleased(),
                          Input::WasBackPressed());
    };
    // The press gets a frame of its own at 10, even though the pointer has already gone up at 70.
    // The move to 40 is never seen by polling, and the key waits for the third frame.
    EXPECT_EQ(next(), std::tuple(10, true, true, false, false));
    EXPECT_EQ(next(), std::tuple(70, false, false, true, false));
    EXPECT_EQ(next(), std::tuple(70, false, false, false, true));
    EXPECT_EQ(next(), std::tuple(70, false, false, false, false));
}

TEST_F(InputTest, TheAreaPressedLastIsSelected) {
    TapArea& area = AddArea(root, "tap", {100, 100});
    area.onSelect.Add(Logs("select"));
    area.onDeselect.Add(Logs("deselect"));
    TapAt(kMiddle);
    TapAt(kMiddle);
    // Pressing where there is no area deselects. The second tap on the same area selected nothing
    // anew, so "select" is logged once.
    TapAt({5, 5});
    EXPECT_THAT(log, ElementsAre("select", "tap", "tap", "deselect"));
    EXPECT_EQ(Input::CurrentNode(), nullptr);
}

}  // namespace
