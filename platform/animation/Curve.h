// A value over time, as keys joined by cubic pieces. Tweens read it from 0 to 1.
#pragma once

#include <vector>

struct FieldText;

struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// In order of time. Without keys the value is the time itself.
    std::vector<Key> keys;

    static Curve Linear() { return {}; }
    static Curve EaseIn() { return WithSlopes(0, 2); }
    static Curve EaseOut() { return WithSlopes(2, 0); }
    static Curve EaseInOut() { return WithSlopes(0, 0); }
    /// Draws back a little before it sets off.
    static Curve EaseInBack() { return WithSlopes(0, 4.7f); }
    /// Overshoots a little before it settles.
    static Curve EaseOutBack() { return WithSlopes(4.7f, 0); }

    float At(float time) const;
    /// The curve played backwards over 0 to 1: each key's time t becomes 1 - t and both its slopes change sign, each
    /// staying on its side of the key.
    Curve Mirrored() const;

private:
    static Curve WithSlopes(float start, float end) { return {{{0, 0, start, start}, {1, 1, end, end}}}; }
};

/// linear, easeIn, easeOut, easeInOut, easeInBack, easeOutBack, or keys that it eases between: "0:0, 0.2:1, 1:0".
void ParseField(FieldText field, Curve& curve);
