// Pictures of the gacha screens that are made for one shape: a picture of that shape fills its frame, any other is
// shown whole in a container beside it.
#pragma once

#include <string>

class Node;
class Picture;

namespace GachaPictures {

using Fits = bool (*)(int width, int height);

/// The frame's child "Loading" goes when the picture comes; the container's child "Texture" takes a picture that
/// does not fit.
void ShowFramed(Picture& frame, Node& container, std::string url, Fits fits);

}  // namespace GachaPictures
