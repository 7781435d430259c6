// Bezier curves over the x, y and z of a story's points.
#pragma once

#include <span>
#include <vector>

#include "engine/model/Act.h"

namespace ScriptEngine {

int Factor(int n);
Point CaclclateBezier(std::span<const Point> points, float t);

// The cubic pieces, four points each, of a smooth curve through these points.
std::vector<Point> GenerateBezier4Points(std::span<const Point> controlls);

}  // namespace ScriptEngine
