// The direction in which a list or a bar runs: to the right, or downwards.
#pragma once

#include <array>

#include "platform/core/Geometry.h"

enum class Axis { Horizontal, Vertical };

constexpr std::array<const char*, 2> FieldNames(Axis) {
    return {"horizontal", "vertical"};
}

constexpr float Along(Axis axis, Vec2 vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
