/*
 * Queues pointer and key events, then runs frames until the queue is empty. Longer gestures are
 * made of shorter ones, and DragOn and Release go on from where the pointer stands, so a press
 * must come first.
 */
#include "tests/support/Gestures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TapArea.h"

namespace {

void Deliver() {
    while (Input::HasQueuedEvents()) Runtime::RunFrame();
}

}  // namespace

Vec2 PointOf(const Node& node) {
    return Placement::Of(node).rect.Center();
}

void Tap(const Node& node) {
    const TapArea* area = node.TryGet<TapArea>();
    const std::optional<Vec2> point = area ? Input::ReachablePoint(*area) : std::nullopt;
    // A missing tap area and an unreachable one both end here as an empty point. The assertion
    // leaves only this function; the calling test goes on.
    ASSERT_TRUE(point) << node.Path() << " cannot be tapped";
    TapAt(*point);
}

std::vector<Node*> ReachableButtons() {
    std::vector<Node*> buttons;
    for (const Input::Tappable& tappable : Input::TappableAreas()) {
        Node& node = tappable.area->GetNode();
        if (node.name.ends_with("Button") ? node.TryFind("Label") != nullptr : node.name == "Page")
            buttons.push_back(&node);
    }
    std::ranges::sort(buttons, {}, [](Node* button) { return button->position.x; });
    return buttons;
}

void TapAt(Vec2 point) {
    Input::PointerDown(point);
    Input::PointerUp(point);
    Deliver();
}

void DragAndHold(Vec2 from, Vec2 by, int frames) {
    Input::PointerDown(from);
    Deliver();
    DragOn(by, frames);
}

void DragOn(Vec2 by, int frames) {
    const Vec2 from = Input::Pointer();
    for (int frame = 1; frame <= frames; ++frame) {
        // Each step is measured from the start, so the last lands exactly on the target: 100
        // pixels in 5 frames stops at 20, 40, 60, 80 and 100.
        Input::PointerMove(Lerp(from, from + by, static_cast<float>(frame) / frames));
        Deliver();
    }
}

void Release() {
    Input::PointerUp(Input::Pointer());
    Deliver();
}

void Drag(Vec2 from, Vec2 by) {
    DragAndHold(from, by);
    // Three moves to the same point are the rest before letting go.
    DragOn({}, 3);
    Release();
}

void Flick(Vec2 from, Vec2 by) {
    // The last third of the way comes in the frame that lets go, as a finger still moving lifts.
    DragAndHold(from, by * (2.0f / 3), 2);
    // For a way of 90 the held frames reach 30 and 60, and this move 90, so the pace stays even.
    Input::PointerMove(from + by);
    Input::PointerUp(from + by);
    Deliver();
}

void Type(std::string text) {
    Input::TypeText(std::move(text));
    Deliver();
}

void PressKey(Input::Key key, int times) {
    for (int i = 0; i < times; ++i) Input::PressKey(key);
    Deliver();
}

void PressBack() {
    PressKey(Input::Key::Back, 1);
}
