// Works the app as a reader does, with real pointer and key events. Each runs frames until its events have arrived.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/input/Input.h"

/// The middle of a node's widget, in pixels from the bottom left.
Vec2 PointOf(const Node& node);

/// Fails the test if the node's tap area is missing, disabled, covered or off screen.
void Tap(const Node& node);
void TapAt(Vec2 point);

/// Presses, and moves in even steps; the pointer stays down.
void DragAndHold(Vec2 from, Vec2 by, int frames = 5);
/// Moves a pointer that is down.
void DragOn(Vec2 by, int frames = 5);
void Release();
/// Lets go after a rest, so that a list does not fly on.
void Drag(Vec2 from, Vec2 by);
/// Lets go in mid-movement: its last step and the release come in one frame.
void Flick(Vec2 from, Vec2 by);

/// The buttons that a tap can reach now, from left to right: the nodes named "...Button" that hold a "Label", and
/// "Page".
std::vector<Node*> ReachableButtons();

/// Into the text input that was tapped last.
void Type(std::string text);
void PressKey(Input::Key key, int times);
void PressBack();
