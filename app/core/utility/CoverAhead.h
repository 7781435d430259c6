// The pixels that a picture of a screen yet to be built will cover, so that it can be fetched and decoded at that size
// before its widget exists (`CommonWebRequest::Prefetch`).
#pragma once

#include <string>

#include "platform/core/Geometry.h"

namespace CoverAhead {

/// The size in design units that a layout gives a widget: `of` is "$name" for a parameter of the layout's own, else an
/// XPath to the widget's element. Nothing when the layout does not say.
Vec2 SizeIn(const std::string& layout, const std::string& of);

/// The pixels that a widget of `size` will cover on a screen whose root fits the design into the screen whole, as
/// `LazyLoadTexture` reckons them once it is on screen; nothing for no size.
Vec2 Of(Vec2 size);

}  // namespace CoverAhead
