/*
 * Builds, bounds and inverts plane transforms.
 */
#include "platform/core/Geometry.h"

#include <numbers>

Affine Affine::From(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const double radians = degrees * std::numbers::pi / 180;
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // At 90 degrees with scale (2, 3), the axes become about (0, 2) and (-3, 0).
    return {direction * scale.x, Vec2{-direction.y, direction.x} * scale.y, position};
}

Rect Affine::MapBounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Absolute values keep the size positive under rotation or mirroring: 4 by 2 turned by 90
    // degrees gives 2 by 4.
    return Rect::Around(Map(rect.Center()), {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also refuses subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant)) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}
