// The screen's pixels, for the window. Nothing is painted until somebody asks for them.
#pragma once

#include <QImage>
#include <QRegion>

namespace Canvas {

/// Brings the picture up to date with the last frame. Gives what changed, in the picture's own pixels from the top
/// left; that is empty, and nothing is painted, when the frame equals the one painted before.
QRegion Paint();
/// The screen's size times its density. Its device pixel ratio is 1.
const QImage& Image();
/// The last frame, for a capture. What this paints is still given by the next `Paint`.
QImage Snapshot();
int PaintCount();

/// What the painter holds of pictures, in bytes: its copies of them at the size that they are drawn (rounded, scaled,
/// tinted), those of the backdrop behind a blur, and the screen's own pictures (the screen, and the backdrop sharp and
/// blurred).
struct Held {
    std::size_t copies = 0;
    std::size_t copyCount = 0;
    std::size_t backdropCopies = 0;
    std::size_t screens = 0;
};
Held HeldBytes();

}  // namespace Canvas
