// Rounding to the nearest integer, a half going to the even one.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Values beyond an int saturate, and NaN gives 0.
inline int RoundHalfEven(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(std::nearbyint(value), INT32_MIN, INT32_MAX));
}
