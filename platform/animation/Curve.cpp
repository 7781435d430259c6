/*
 * Evaluates curves of keys with slopes, plays them backwards and reads them from a name or a list
 * of keys. Outside its keys a curve holds the nearest key's value.
 */
#include "platform/animation/Curve.h"

#include "platform/animation/Keys.h"

float Curve::At(float time) const {
    if (keys.empty()) return time;
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& previous = next[-1];
    if (next == keys.end()) return previous.value;

    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite piece: the ease between the values plus a term for the slopes. For `EaseIn`
    // at 0.5 this is 0.5 + 0.25 * (0 - 0.5 * 2) = 0.25.
    return Lerp(previous.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * previous.outSlope - t * next->inSlope);
}

Curve Curve::Mirrored() const {
    // A curve without keys has nothing to reverse, so the straight line is first written out as
    // two keys.
    if (keys.empty()) return WithSlopes(1, 1).Mirrored();
    Curve mirrored;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        mirrored.keys.push_back({1 - key->time, key->value, -key->inSlope, -key->outSlope});
    }
    return mirrored;
}

void ParseField(FieldText field, Curve& curve) {
    if (field.text.find(':') == std::string_view::npos) {
        constexpr std::array kNames{"linear", "easeIn", "easeOut", "easeInOut", "easeInBack", "easeOutBack"};
        constexpr std::array kMakers{Curve::Linear,    Curve::EaseIn,     Curve::EaseOut,
                                     Curve::EaseInOut, Curve::EaseInBack, Curve::EaseOutBack};
        // The index found in the names picks the maker, so both arrays must keep the same order.
        curve = kMakers[field.Choose(kNames)]();
        return;
    }
    curve = {};
    for (const auto& [time, value] : SplitKeys(field, ',')) {
        curve.keys.push_back({time});
        ParseField(value, curve.keys.back().value);
    }
}
