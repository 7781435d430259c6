// Randomness that a test can repeat. Never use it for keys or IVs.
#pragma once

#include <cstdint>

namespace Random {

void Seed(std::uint32_t seed);
/// From `first` up to but not including `end`; `first` when the range is empty.
int Int(int first, int end);
float Float(float low = 0, float high = 1);

}  // namespace Random
