// Points, rectangles and transforms in the plane. The y axis points up and angles run counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, since widget sizes are integers and positions are not.
    template <class X, class Y>
        requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float Length() const { return std::hypot(x, y); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// `x` and `y` are the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromEdges(float left, float bottom, float right, float top) {
        return {left, bottom, right - left, top - bottom};
    }
    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float Left() const { return x; }
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }
    constexpr bool Overlaps(const Rect& other) const { return !Intersected(other).IsEmpty(); }

    constexpr Rect Intersected(const Rect& other) const {
        return FromEdges(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                         std::min(Top(), other.Top()));
    }
    constexpr Rect United(const Rect& other) const {
        return FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                         std::max(Top(), other.Top()));
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps a point p to `xAxis * p.x + yAxis * p.y + origin`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0);

    constexpr Vec2 MapVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Map(Vec2 p) const { return MapVector(p) + origin; }
    /// The smallest upright rectangle that holds the mapped one.
    Rect MapBounds(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse; every point then maps to zero.
    Affine Inverse() const;

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {MapVector(inner.xAxis), MapVector(inner.yAxis), Map(inner.origin)};
    }
    constexpr bool operator==(const Affine&) const = default;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// For numbers, points and colours. `t` is not clamped, so that curves may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}
