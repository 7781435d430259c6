// Pictures of the gacha screens that are made for one shape: a picture of that shape fills its frame, any other is
// shown whole in a container beside it.
#pragma once

#include <string>

#include "platform/core/Geometry.h"

class Node;
class Picture;
class Texture;

namespace GachaPictures {

using Fits = bool (*)(int width, int height);

/// Whether a picture is of the shape, by its own size rather than the one it was decoded to.
bool FitsOwnSize(const Texture& texture, Fits fits);

/// The part of a picture wider than tall that is its centred square, its left edge on a whole pixel; all of any other.
Rect SquareOf(int width, int height);
/// A picture wider than tall shows only its centred square, at `edge` by `edge`; true when it was cut so.
bool ShowSquare(Picture& picture, const Texture& texture, int edge);

/// The frame's child "Loading" goes when the picture comes; a picture that does not fit goes to the container's child
/// "Texture", and the container shows in place of the frame.
void ShowFramed(Picture& frame, Node& container, std::string url, Fits fits);

}  // namespace GachaPictures
