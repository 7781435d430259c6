/*
 * Evaluates Bezier curves of any small degree, and turns a list of points into cubic pieces that
 * pass through each of them.
 */
#include "engine/player/stage/Bezier.h"

#include <cmath>

#include "engine/player/stage/PointMath.h"

namespace ScriptEngine {
namespace {

float Length(Point point) {
    return std::hypot(point.x, point.y, point.z);
}

Point Tangent(std::span<const Point> points, size_t index) {
    // The ends have no neighbour on one side; their zero tangent puts the inner control point on
    // the end itself.
    if (index == 0 || index + 1 == points.size()) return {};
    const Point across = points[index + 1] - points[index - 1];
    return Length(across) == 0 ? across : across * (1 / Length(across));
}

}  // namespace

// An int holds the result up to n = 12, which limits a curve to 13 points.
int Factor(int n) {
    return n < 2 ? 1 : n * Factor(n - 1);
}

Point CaclclateBezier(std::span<const Point> points, float t) {
    const int degree = static_cast<int>(points.size()) - 1;
    Point sum;
    for (int i = 0; i <= degree; ++i) {
        const int binomial = Factor(degree) / (Factor(i) * Factor(degree - i));
        sum = sum + points[i] * static_cast<float>(binomial * std::pow(t, i) * std::pow(1 - t, degree - i));
    }
    return sum;
}

std::vector<Point> GenerateBezier4Points(std::span<const Point> controlls) {
    std::vector<Point> groups;
    for (size_t i = 0; i + 1 < controlls.size(); ++i) {
        const Point from = controlls[i], to = controlls[i + 1];
        // For points at x = 0, 10 and 20 the middle tangent is 1 and the reach 5, so the first
        // piece is 0, 0, 5, 10.
        const float reach = Length(to - from) / 2;
        groups.insert(groups.end(),
                      {from, from + Tangent(controlls, i) * reach, to - Tangent(controlls, i + 1) * reach, to});
    }
    return groups;
}

}  // namespace ScriptEngine
