// The pointer and the keyboard. Positions are pixels from the bottom left of the screen.
//
// Events are queued, and dispatched at the start of a frame. A frame's dispatch ends after a press, a release or the
// back key, so that code which polls sees each of them, at the place where it happened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

class Node;
class TapArea;

namespace Input {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };

// For the window and the journey driver

void PointerDown(Vec2 at);
/// Pressed or not.
void PointerMove(Vec2 to);
void PointerUp(Vec2 at);
/// Ends a press without a tap, as when the window loses the pointer.
void PointerCancel();
/// `pixels` is the movement of the finger that the wheel stands for: a positive y moves a list up, towards its end.
void Wheel(Vec2 at, Vec2 pixels);
void PressKey(Key key);
/// Typed text, or what an input method commits.
void TypeText(std::string text);
/// What an input method is still composing; empty when it is done.
void Compose(std::string text);
bool HasQueuedEvents();

/// The caret's place on screen while a text input is being edited. The window then turns input methods on.
std::optional<Rect> TextCaret();
/// The area that a press there would go to, or null.
TapArea* TapAreaAt(Vec2 point);
/// The areas that a press can reach, topmost first, each with a point that reaches it.
struct Tappable {
    TapArea* area;
    Vec2 point;
};
std::vector<Tappable> TappableAreas();
/// A point at which a press reaches `area`, its middle if possible. None when it is covered or off screen.
std::optional<Vec2> ReachablePoint(const TapArea& area);

// For screens

Vec2 Pointer();
/// Where the press that is down, or the last one, began: a drag is told from a tap only once it has gone some way.
Vec2 PressPoint();
bool IsPressed();
/// These three hold for one frame.
bool WasPressed();
bool WasReleased();
bool WasBackPressed();

/// Inside a handler of a tap area's event, that area's node; otherwise null.
Node* CurrentNode();
/// The area under a press that has not become a drag, and the one under a pointer that is not pressed. May be null.
TapArea* PressedArea();
TapArea* HoveredArea();
/// The area that was pressed last is the selected one.
TapArea* Selected();
/// Null selects nothing.
void Select(TapArea* area);

}  // namespace Input
