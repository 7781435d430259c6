// The size of an encoded picture, read from its header alone, for laying out before the picture is decoded.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Geometry.h"

/// The size that `Texture::Decode(bytes, cover)` gives the picture, or nothing where it would give no picture for want
/// of a readable header. A picture whose body proves broken still decodes to none.
std::optional<Vec2> PictureSize(std::string_view bytes, Vec2 cover = {});
