// Colours as the toolkit wants them.
#pragma once

#include <QColor>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

// Values outside 0 to 1 are clamped, and a NaN becomes 0 because it fails the comparison. Adding
// 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
inline QRgb ToRgba(const Color& color) {
    const auto byte = [](float channel) { return channel > 0 ? int(std::min(channel, 1.0f) * 255 + 0.5f) : 0; };
    return qRgba(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

inline QColor ToQColor(const Color& color) {
    return QColor::fromRgba(ToRgba(color));
}

inline Color FromRgba(QRgb pixel) {
    return Color::FromBytes(qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel));
}
