// The easing that lists and grids share: quick at first, slower near the goal, and the same at any frame rate.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Geometry.h"

/// The share of the remaining way to cover in this frame.
inline float GlideShare(float strength) {
    return 1 - std::exp(-strength * Clock::UnscaledDeltaTime());
}

/// Moves by that share, and arrives exactly once the rest is too little to see.
inline Vec2 GlideTowards(Vec2 from, Vec2 to, float share) {
    const Vec2 next = Lerp(from, to, share);
    return (to - next).Length() < 0.5f ? to : next;
}
