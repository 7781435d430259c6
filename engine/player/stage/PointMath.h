// Arithmetic on a story's points, over all four of their numbers.
#pragma once

#include "engine/model/Act.h"

namespace ScriptEngine {

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.t + b.t};
}

constexpr Point operator*(Point a, float factor) {
    return {a.x * factor, a.y * factor, a.z * factor, a.t * factor};
}

constexpr Point operator-(Point a, Point b) {
    return a + b * -1;
}

}  // namespace ScriptEngine
