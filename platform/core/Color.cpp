/*
 * Converts colours from and to hex text, going through whole bytes per channel.
 */
#include "platform/core/Color.h"

#include <charconv>
#include <cstdio>

#include "platform/core/Geometry.h"

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Five digits choose two per channel, then match neither 6 nor 8 and are refused.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    unsigned channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        // Parsing stops at the first character that is no hex digit, so `1G` ends short and is
        // refused.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
        // Repeats the digit: 8 becomes 8 * 17 = 136, which is 0x88.
        if (digits == 1) channels[i] *= 17;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return static_cast<unsigned>(std::lround(Clamp01(channel) * 255)); };
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(r), byte(g), byte(b));
    return text;
}
