/*
 * The functions for the window only append to a queue. `DispatchQueue`, registered as a step of
 * the input phase, takes the events out again and plays them on the present gesture, the selected
 * area or the text input being edited. What that leaves in `state` is what the polling functions
 * answer from. The state has no lock, so queueing, dispatch and polling must not run on different
 * threads at once.
 */
#include "platform/input/Input.h"

#include <deque>

#include "platform/core/Runtime.h"
#include "platform/input/Delivery.h"
#include "platform/input/Gesture.h"
#include "platform/input/HitTest.h"
#include "platform/ui/TextInput.h"

namespace Input {
namespace {

struct Queued {
    enum class Kind { Down, Move, Up, Cancel, Wheel, Key, Text, Compose };

    Kind kind;
    Vec2 at{};
    Vec2 pixels{};
    Key key{};
    std::string text{};
};
using Kind = Queued::Kind;

// `gesture` holds a value exactly while a press is down, which is all that `IsPressed` looks at.
// The three `was` flags are cleared at the start of each dispatch.
struct State {
    std::deque<Queued> queue;
    std::optional<Gesture> gesture;
    Ref<TapArea> selected;
    Ref<TapArea> hovered;
    Vec2 pointer;
    Vec2 pressedAt;
    bool wasPressed = false;
    bool wasReleased = false;
    bool wasBackPressed = false;
} state;

TextInput* EditedInput() {
    return state.selected ? state.selected->As<TextInput>() : nullptr;
}

void TellSelect(TapArea& area, bool isSelected) {
    Delivery(area)
        .ToListeners([=](TapListener& listener) { listener.OnSelect(isSelected); })
        .ToHandlers(isSelected ? &TapArea::onSelect : &TapArea::onDeselect);
}

// During a press the gesture takes the moves, and `hovered` stays null as `Press` left it, until
// the first move after the release.
void Move(Vec2 to) {
    state.pointer = to;
    if (state.gesture) return state.gesture->Move(to);
    state.hovered = TapAreaAt(to);
}

void Release(bool mayTap) {
    if (!state.gesture) return;
    state.wasReleased = true;
    // The gesture leaves the state before its own `Release` runs, so code called from there
    // already finds `IsPressed` false and `WasReleased` true.
    std::exchange(state.gesture, std::nullopt)->Release(mayTap);
}

void Press(Vec2 at) {
    // A press that is still down ends first, without a tap. Both `WasPressed` and `WasReleased`
    // are then true for the frame.
    Release(false);
    state.pointer = state.pressedAt = at;
    state.hovered = nullptr;
    state.wasPressed = true;
    Select(state.gesture.emplace(at).Area());
    state.gesture->Press();
}

void Back() {
    bool isTaken = false;
    if (state.selected && state.selected->IsActiveAndEnabled()) {
        // `|=` still calls `OnBack` when an earlier listener has returned true. One true is enough
        // to keep `WasBackPressed` false.
        Delivery(*state.selected).ToListeners([&](TapListener& listener) { isTaken |= listener.OnBack(); });
    }
    state.wasBackPressed = !isTaken;
}

void Dispatch(const Queued& event) {
    TextInput* input = EditedInput();
    switch (event.kind) {
        case Kind::Down: return Press(event.at);
        case Kind::Move: return Move(event.at);
        case Kind::Up:
            // `QueueAfterMove` may have dropped the move before this event, so the gesture learns
            // its final position here.
            if (state.gesture) Move(event.at);
            return Release(true);
        case Kind::Cancel: return Release(false);
        case Kind::Wheel:
            // A gesture made just for this event, so a wheel never counts as a press. While a
            // press is down the wheel is ignored.
            if (!state.gesture) Gesture(event.at).Wheel(event.pixels);
            return;
        case Kind::Key:
            if (event.key == Key::Back) return Back();
            if (input) input->PressKey(event.key);
            return;
        case Kind::Text:
            if (input) input->Type(event.text);
            return;
        case Kind::Compose:
            if (input) input->Compose(event.text);
            return;
    }
}

// With down, up, down in the queue, the first frame stops after the press, the second after the
// release and the third after the next press. A back key that a listener took sets no flag, so the
// loop goes on.
void DispatchQueue() {
    state.wasPressed = state.wasReleased = state.wasBackPressed = false;
    while (HasQueuedEvents() && !state.wasPressed && !state.wasReleased && !state.wasBackPressed) {
        const Queued event = std::move(state.queue.front());
        // The event is off the queue before it is dispatched, so a handler that asks
        // `HasQueuedEvents` hears only of what is still to come.
        state.queue.pop_front();
        Dispatch(event);
    }
}

const Runtime::Step step(Runtime::Phase::Input, &DispatchQueue);

/// Only the last of a frame's moves counts.
void QueueAfterMove(Queued event) {
    // Only a move at the very end is replaced: of move, wheel, move both moves stay, as the wheel
    // lies between them.
    if (HasQueuedEvents() && state.queue.back().kind == Kind::Move) state.queue.pop_back();
    state.queue.push_back(std::move(event));
}

}  // namespace

void PointerDown(Vec2 at) {
    state.queue.push_back({Kind::Down, at});
}

void PointerMove(Vec2 to) {
    QueueAfterMove({Kind::Move, to});
}

void PointerUp(Vec2 at) {
    QueueAfterMove({Kind::Up, at});
}

void PointerCancel() {
    state.queue.push_back({Kind::Cancel});
}

void Wheel(Vec2 at, Vec2 pixels) {
    state.queue.push_back({Kind::Wheel, at, pixels});
}

void PressKey(Key key) {
    state.queue.push_back({.kind = Kind::Key, .key = key});
}

void TypeText(std::string text) {
    state.queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Compose(std::string text) {
    state.queue.push_back({.kind = Kind::Compose, .text = std::move(text)});
}

bool HasQueuedEvents() {
    return !state.queue.empty();
}

std::optional<Rect> TextCaret() {
    const TextInput* input = EditedInput();
    return input ? std::optional(input->CaretOnScreen()) : std::nullopt;
}

TapArea* TapAreaAt(Vec2 point) {
    return HitTest().AreaAt(point);
}

std::vector<Tappable> TappableAreas() {
    const HitTest hits;
    std::vector<Tappable> reachable;
    for (TapArea* area : hits.Areas()) {
        if (const auto point = hits.ReachablePoint(*area)) reachable.push_back({area, *point});
    }
    return reachable;
}

std::optional<Vec2> ReachablePoint(const TapArea& area) {
    return HitTest().ReachablePoint(area);
}

Vec2 Pointer() {
    return state.pointer;
}

Vec2 PressPoint() {
    return state.pressedAt;
}

bool IsPressed() {
    return state.gesture.has_value();
}

bool WasPressed() {
    return state.wasPressed;
}

bool WasReleased() {
    return state.wasReleased;
}

bool WasBackPressed() {
    return state.wasBackPressed;
}

Node* CurrentNode() {
    return Delivery::CurrentNode();
}

TapArea* PressedArea() {
    return state.gesture && !state.gesture->IsDrag() ? state.gesture->Area() : nullptr;
}

TapArea* HoveredArea() {
    return state.hovered.Get();
}

TapArea* Selected() {
    return state.selected.Get();
}

// The new area is in place before the handlers run. If A gives way to B and A's deselect handler
// selects C, `Selected()` is C by the last line, and B is not told that it was selected.
void Select(TapArea* area) {
    TapArea* before = std::exchange(state.selected, area).Get();
    if (before == area) return;
    if (before) TellSelect(*before, false);
    if (area && Selected() == area) TellSelect(*area, true);
}

}  // namespace Input
