// The look that the reader chose for the frame around the screens: a background picture, and a colour for what lies on
// it. Where the stored choice is unusable, the first skin stands in.
#pragma once

#include "platform/core/Node.h"
#include "platform/draw/Texture.h"

namespace Skin {

TexturePtr Background();
/// Dresses the widgets below `top` whose node has the tag "Skin": a picture takes the background, any other the colour,
/// which a button with such a face also takes for its hovered, pressed and disabled states.
void Paint(const Node& top);

}  // namespace Skin
