// Turns the tree into a draw list at the end of every frame. Pixels are painted only when somebody asks for them: the
// window through backend/Canvas.h, tests and tools through `Capture`.
#pragma once

#include "platform/draw/DrawList.h"

class Node;

namespace Renderer {

/// The list of the last frame.
const DrawList& LastFrame();
/// For a node that is about to fade in from nothing: until it shows, for a second at most, what it would draw were it
/// shown is listed in `Ahead` each frame, so that the painter can make its pictures in the frames before.
void DrawAhead(Node& node);
const DrawList& Ahead();
/// Arranges the tree and rebuilds the list without running a frame.
void Refresh();
/// The screen as the tree is now, at the screen's density.
TexturePtr Capture();
/// How many times pixels have been painted.
int PaintCount();

/// How long the screen must draw the same to be at rest, on the app's clock.
inline constexpr double kRestSeconds = 1;
/// The screen has drawn the same for `kRestSeconds` (no fade, slide or picture on its way), and what the heap held free
/// has been handed back (`Memory::GiveBack`). It stays so until a frame differs.
bool IsAtRest();

}  // namespace Renderer
