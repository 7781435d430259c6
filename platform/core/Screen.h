// The surface that the app is shown on, in the pixels that the pointer is measured in.
#pragma once

namespace Screen {

enum class Orientation { Portrait, Landscape };

int Width();
int Height();
Orientation GetOrientation();
/// Swaps width and height at once if need be; the window follows. A screen wider than high stays so in landscape,
/// and so when it turns back.
void SetOrientation(Orientation orientation);

/// Device pixels for each pixel of `Width` and `Height`.
float Density();
/// The window reports its size here.
void Resize(int width, int height, float density = 1);

}  // namespace Screen
