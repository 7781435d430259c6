/*
 * Draws from one shared generator, seeded at random on first use; `Seed` makes the sequence
 * repeatable.
 */
#include "platform/core/Random.h"

#include <random>

namespace Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Int(int first, int end) {
    // The distribution includes both its ends, so Int(0, 3) gives 0, 1 or 2.
    return end <= first ? first : std::uniform_int_distribution<int>(first, end - 1)(Generator());
}

float Float(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(Generator());
}

}  // namespace Random
