// Colours from the codes that the server and `KestleConfig` use.
#pragma once

#include "platform/core/Color.h"

namespace ColorsUtility {

/// Clear for a code that cannot be read.
inline Color GetColor(std::string_view colorCode) {
    return Color::Parse(colorCode).value_or(Color::Clear());
}

}  // namespace ColorsUtility
