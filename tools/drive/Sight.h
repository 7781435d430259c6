// What a reader can see and reach on the screen now. Points are pixels from the bottom left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

class Node;

namespace Sight {

/// Whether a label or a web page shows this text. Line breaks and runs of spaces count as one space.
bool ShowsText(const std::string& text);
/// Whether such a node is on screen. `path` is some of the names on the way down to it, and its own: "Shop/Close".
bool ShowsNode(const std::string& path);

/// Where to tap a label with this text, if a tap there is not taken by something that covers it.
/// A label that says exactly this goes first, then the foremost.
std::optional<Vec2> PointOfText(const std::string& text);
/// Where to tap such a node, or a tap area inside it.
std::optional<Vec2> PointOfNode(const std::string& path);

/// The middle of what is on screen of such a label or node, whether or not it takes taps: where a drag starts.
std::optional<Vec2> MiddleOfText(const std::string& text);
std::optional<Vec2> MiddleOfNode(const std::string& path);

/// The size in pixels of such a node's rectangle on screen, however much of it is in view: of the first that is shown.
std::optional<Vec2> SizeOfNode(const std::string& path);
/// How far below the screen's top such a node's rectangle begins, in pixels: of the first that is shown.
std::optional<float> TopOfNode(const std::string& path);

/// An active label with this text, or an active node at this path, even if it is scrolled out of view.
Node* FindText(const std::string& text);
Node* FindNode(const std::string& path);

/// The scene, the texts and the tap targets, for a person to read.
std::string Describe();

}  // namespace Sight
