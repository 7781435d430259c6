// Turns the entries of the sprite table into pixels.
#pragma once

#include "platform/backend/Pixels.h"
#include "platform/draw/SpriteTable.h"

/// 0 when the icon font has no icon of that name.
std::uint32_t IconGlyph(std::string_view name);
/// Nothing for a broken file.
std::optional<Vec2> SvgSize(const std::string& svg);

/// The art in a body of `size` pixels that stands for `units` of the art's own, with `padding` around for its shadow.
QImage PaintArt(const SpriteArt& art, QSize size, Vec2 units, QSize padding = {0, 0});
